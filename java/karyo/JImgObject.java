package karyo;

/** Any image object, such as an element of a compound array. */
public class JImgObject extends JPeer {
  /** The object type of an image. */
  public static final int k2DDomainObject = 1;

  /** Takes over a handle. */
  JImgObject(long peer) {
    super(peer);
  }

  /** The code of the object's type. */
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
