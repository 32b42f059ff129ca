package karyo;

/**
 * An array of image objects of one type, such as the planes of a metaphase.
 *
 * <p>An array that an analysis has returned is shared with it: do not replace its elements. One that it was
 * given stays the host's, since the analysis keeps an array of its own over the same pixels.
 *
 * <p>Two wrappers are equal when they hold the very same array, as those of two calls of {@link
 * JKaryoState#native_getMetaphaseImage} on one state do. A wrapper keeps the hash that it had when it was
 * made, also once it is closed, so that it can still be found and removed in a hash set or map; a closed
 * wrapper equals only itself.
 */
public final class JImgCompoundArray extends JPeer {
  /**
   * Empty slots for objects of one type. More than 2^16 (65536) slots are refused.
   *
   * @param count the number of slots, from 0 to 65536
   * @param objectType the type of every object that the slots are to hold: {@link
   *     JImgObject#k2DDomainObject} for planes and every other image that a host can put in; any other type
   *     that an image object has gives an array that takes none of them
   * @throws ImageLibException if the count is negative ("Problem at ImageLib C++ interface") or more than
   *     65536 ({@code <count <= kMaxElements>}), or if no image object has the type, with the text "No image
   *     object has the type" and the type
   */
  public JImgCompoundArray(int count, int objectType) {
    super(Create(count, objectType));
    KeepRecordHash(this::nativeHashCode);
  }

  /** Shares the array of a handle that the library lends for this call only. */
  private JImgCompoundArray(long handle) {
    super(Create(handle));
    KeepRecordHash(this::nativeHashCode);
  }

  /**
   * Answers the number of slots.
   *
   * @return the number of slots, empty or not, from 0 to 65536
   */
  public int Size() {
    return Size(fPeerObj);
  }

  /**
   * Shares the object in a slot. The array keeps it as long as it holds it, and the new wrapper keeps it on
   * its own until it is closed.
   *
   * @param index the slot, from 0 to {@link #Size()} - 1
   * @return a new wrapper, which the host closes; for an empty slot one whose {@link JImgObject#Type()}
   *     raises an {@link ImageLibException} with the text "Null"
   * @throws ImageLibException if the index lies outside the slots
   */
  public JImgObject Elem(int index) {
    return new JImgObject(Elem(fPeerObj, index));
  }

  /**
   * Puts an object into a slot, in place of what the slot held. The array keeps it alive, so its wrapper may
   * be closed.
   *
   * @param index the slot, from 0 to {@link #Size()} - 1
   * @param object an object of the array's type; the wrapper of an empty slot, from {@link #Elem}, empties
   *     the slot
   * @throws ImageLibException if the index lies outside the slots, or the object is of another type, in which
   *     case the slot keeps what it held ("Problem at ImageLib C++ interface"), or if the object is null or
   *     closed ({@code <peerPtr>})
   */
  public void SetElem(int index, JImgObject object) {
    SetElem(fPeerObj, index, PeerOf(object));
  }

  /**
   * Whether both wrap the very same array. A closed wrapper equals only itself.
   *
   * @param other any object, or null
   * @return whether the other is a wrapper of this array; false for null and whenever either is closed,
   *     unless it is this very wrapper
   */
  @Override
  public boolean equals(Object other) {
    return SameRecord(this, other, JImgCompoundArray.class, JImgCompoundArray::nativeEquals);
  }

  /**
   * Answers the hash that the wrapper took of its array when it was made. It stays the same once the
   * wrapper is closed.
   *
   * @return the low 32 bits of the array's address when the wrapper was made
   */
  @Override
  public int hashCode() {
    return RecordHash();
  }

  @Override
  void Release(long peer) {
    destroy(peer);
  }

  native boolean nativeEquals(JImgCompoundArray other);
  native int nativeHashCode();
  private static native long Create(int count, int objectType);
  private static native long Create(long handle);
  private static native int Size(long peer);
  private static native long Elem(long peer, int index);
  private static native void SetElem(long peer, int index, long objectPeer);
  private static native void destroy(long peer);
}
