package karyo;

/**
 * The boundary of a region: an outline and the holes in it, in the pixels of the frame that it outlines (the
 * metaphase, for {@link JKaryoState#native_repAddObject}).
 *
 * <p>The region is what the closed outline encloses, with the outline itself, less what each hole's closed
 * outline encloses; a hole's own outline, the line from its first vertex through the others, stays in the
 * region. A boundary shares its polygons' vertices: moving one with {@link JImgPolygon#SetPoint} afterwards
 * moves it in the boundary too.
 *
 * <p>Two wrappers are equal when they hold the very same boundary, as those of two calls of {@link
 * JKaryoState#native_getNthMetaBoundary} on one object do. A wrapper keeps the hash that it had when it was
 * made, also once it is closed or a hole has made it a copy, so that it can still be found and removed in a
 * hash set or map; a closed wrapper equals only itself.
 */
public final class JImgBoundList extends JPeer {
  /**
   * A boundary without holes. The polygon's wrapper may be closed afterwards.
   *
   * @param outline the outline, closed from its last vertex back to its first
   * @throws ImageLibException if the outline is null ({@code <obj>}) or closed ({@code <poly != NULL>})
   */
  public JImgBoundList(JImgPolygon outline) {
    super(Create(outline));
    KeepRecordHash(this::nativeHashCode);
  }

  /** Shares a record that the library lends for this call only. */
  private JImgBoundList(long record) {
    super(Create(record));
    KeepRecordHash(this::nativeHashCode);
  }

  /**
   * Answers the number of polygons: the outline and its holes.
   *
   * @return 1 and the number of holes
   */
  public native int NumPolygons();

  /**
   * Shares one polygon. Polygon 0 is the outline, and the holes follow it, the newest first.
   *
   * @param index the polygon, from 0 to {@link #NumPolygons()} - 1
   * @return a new wrapper, which the host closes
   * @throws ImageLibException if the index lies outside the polygons ({@code <poly != NULL>})
   */
  public native JImgPolygon GetPolygon(int index);

  /**
   * Cuts a hole into the outline; it becomes polygon 1, before the holes given earlier. A boundary that is
   * shared with an analysis becomes a copy first, which then equals no other wrapper and leaves the
   * analysis's boundary as it was. The polygon's wrapper may be closed afterwards.
   *
   * @param hole the hole's outline, closed from its last vertex back to its first, of 3 vertices or more:
   *     fewer are a point or a line, which encloses nothing
   * @throws ImageLibException if the hole is null ({@code <obj>}) or closed ({@code <poly != NULL>}), or
   *     has fewer than 3 vertices, with the text "A hole needs at least 3 vertices, and this one has" and
   *     their number
   */
  public native void AddHole(JImgPolygon hole);

  /**
   * Whether both wrap the very same boundary. A closed wrapper equals only itself.
   *
   * @param other any object, or null
   * @return whether the other is a wrapper of this boundary; false for null and whenever either is closed,
   *     unless it is this very wrapper
   */
  @Override
  public boolean equals(Object other) {
    return SameRecord(this, other, JImgBoundList.class, JImgBoundList::nativeEquals);
  }

  /**
   * Answers the hash that the wrapper took of its boundary when it was made. It stays the same once the
   * wrapper is closed, and when a hole makes the boundary a copy.
   *
   * @return the low 32 bits of the boundary's address when the wrapper was made
   */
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
