package karyo;

/**
 * An array of image objects of one type, such as the planes of a metaphase.
 *
 * <p>An array that an analysis has returned is shared with it: do not replace its elements. One that it was
 * given stays the host's, since the analysis keeps an array of its own over the same pixels.
 */
public final class JImgCompoundArray extends JPeer {
  /**
   * Empty slots for objects of one type; that of planes is {@link JImgObject#k2DDomainObject}. More than
   * 2^16 (65536) slots are refused.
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

  /** The number of slots. */
  public int Size() {
    return Size(fPeerObj);
  }

  /** Shares the object in a slot. */
  public JImgObject Elem(int index) {
    return new JImgObject(Elem(fPeerObj, index));
  }

  /** Puts an object into a slot. The array keeps it alive, so its wrapper may be closed. */
  public void SetElem(int index, JImgObject object) {
    SetElem(fPeerObj, index, PeerOf(object));
  }

  /** Whether both wrap the very same array. A closed wrapper equals only itself. */
  @Override
  public boolean equals(Object other) {
    return SameRecord(this, other, JImgCompoundArray.class, JImgCompoundArray::nativeEquals);
  }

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
