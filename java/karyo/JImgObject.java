package karyo;

/**
 * Any image object, such as an element of a compound array. Closing it lets go of this wrapper's share
 * only: the array and any other wrapper keep the object.
 */
public class JImgObject extends JPeer {
  /** The object type of an image, and so of a plane and of the elements of an array of planes. */
  public static final int k2DDomainObject = 1;

  /** Takes over a handle. */
  JImgObject(long peer) {
    super(peer);
  }

  /**
   * The code of the object's type.
   *
   * @return {@link #k2DDomainObject} for an image
   * @throws ImageLibException if this wrapper is closed, and with the text "Null" if it holds the empty slot
   *     of an array
   */
  public final int Type() {
    return Type(fPeerObj);
  }

  @Override
  final void Release(long peer) {
    destroy(peer);
  }

  private static native int Type(long peer);
  private static native void destroy(long peer);
}
