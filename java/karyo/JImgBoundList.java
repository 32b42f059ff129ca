package karyo;

/** The boundary of a region: an outline and the holes in it. */
public final class JImgBoundList extends JPeer {
  /** A boundary without holes. The polygon's wrapper may be closed afterwards. */
  public JImgBoundList(JImgPolygon outline) {
    super(Create(outline));
    KeepRecordHash(this::nativeHashCode);
  }

  /** Shares a record that the library lends for this call only. */
  private JImgBoundList(long record) {
    super(Create(record));
    KeepRecordHash(this::nativeHashCode);
  }

  /** The outline and its holes. */
  public native int NumPolygons();

  /** Polygon 0 is the outline, and the holes follow it. */
  public native JImgPolygon GetPolygon(int index);

  /** Cuts a hole into the outline. A boundary that is shared with an analysis becomes a copy first. */
  public native void AddHole(JImgPolygon hole);

  /** Whether both wrap the very same boundary. A closed wrapper equals only itself. */
  @Override
  public boolean equals(Object other) {
    return SameRecord(this, other, JImgBoundList.class, JImgBoundList::nativeEquals);
  }

  @Override
  public int hashCode() {
    return RecordHash();
  }

  @Override
  void Release(long peer) {
    destroy(peer);
  }

  native boolean nativeEquals(JImgBoundList other);
  native int nativeHashCode();
  private static native long Create(JImgPolygon outline);
  private static native long Create(long record);
  private static native void destroy(long peer);
}
