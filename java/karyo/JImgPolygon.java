package karyo;

import java.awt.geom.Point2D;

/**
 * A list of vertices: an outline or a hull from the engine, or a line for it to cut, trim or join along.
 *
 * <p>A vertex is a column x and a line y, and lines count downwards. To {@link
 * JKaryoState#native_repCutCluster}, {@link JKaryoState#native_repTrim} and {@link
 * JKaryoState#native_repCutOverlap}, a drawing whose length along its vertices, without the way back to the
 * first, is 2 pixels or less is a click at its first vertex: a single vertex, two vertices at most 2 apart,
 * or the chain code "11". Anything longer is drawn.
 *
 * <p>A chain code has one digit for each step to a neighbouring pixel: 1 goes right, and 2 to 8 go on round
 * clockwise on the screen (2 right and down, 3 down, 4 left and down, 5 left, 6 left and up, 7 up, 8 right
 * and up), while 0 stays put. A polygon made from a chain code starts at the pixel of its point, truncated
 * toward zero, and has whole-pixel vertices, which {@link #SetPoint} refuses to move. {@link
 * #ChainCodeString} writes no 0.
 */
public final class JImgPolygon extends JPeer {
  /**
   * A polygon whose vertices are to be given with {@link #SetPoint}; they start at (0, 0). More than 2^24
   * (16777216) vertices are refused.
   *
   * @param numPoints the number of vertices, from 0 to 16777216
   * @throws ImageLibException if the number is negative ("ImageLib error 18") or more than 16777216 ({@code
   *     <numPoints <= kImgMaxOutlineSteps>})
   */
  public JImgPolygon(int numPoints) {
    super(Create(numPoints));
  }

  /**
   * The polygon that starts at a pixel and takes one step for each digit of a chain code. A code of 2^24
   * (16777216) digits or more is refused, and so is a path that leaves the whole pixels from -2147483648 to
   * 2147483647.
   *
   * @param x the column of the start, truncated toward zero; finite, and greater than -2147483649 and less
   *     than 2147483648
   * @param y the line of the start, in the same way
   * @param chainCode the digits 0 to 8, fewer than 16777216 of them; empty for a polygon of its start alone
   * @throws ImageLibException if the start is not finite ("The start of a chain code, (x, y), is not
   *     finite") or lies outside the whole pixels ("The start of a chain code, (x, y), lies outside the whole
   *     pixels from -2147483648 to 2147483647"), if a step leads outside them ("Step n of a chain code leads
   *     outside the whole pixels from -2147483648 to 2147483647", n counted from 1), if the code is null
   *     ({@code <chainCode != NULL>}) or too long ({@code <chainCode.size() < kImgMaxOutlineSteps>}), or if
   *     it holds another character ("Invalid chaincode")
   */
  public JImgPolygon(float x, float y, String chainCode) {
    super(Create(x, y, chainCode));
  }

  /** Shares a record that the library lends for this call only. */
  private JImgPolygon(long record) {
    super(Create(record));
  }

  /**
   * Answers the number of vertices.
   *
   * @return the number of vertices, 0 or more
   */
  public native int NumPoints();

  /**
   * Answers one vertex.
   *
   * @param index the vertex, from 0 to {@link #NumPoints()} - 1
   * @return a new point: its x is the column and its y the line, in the pixels of the frame that the polygon
   *     lies in
   * @throws ImageLibException if the index lies outside the vertices ("Problem at ImageLib C++ interface")
   */
  public native Point2D.Float GetPoint2D(int index);

  /**
   * Moves one vertex of a polygon that was made from a number of points. Every boundary that shares the
   * polygon sees the move.
   *
   * @param index the vertex, from 0 to {@link #NumPoints()} - 1
   * @param x the column, in pixels; any value is kept. {@link #ChainCodeString}, {@link
   *     JKaryoState#native_repAddObject} and {@link JKaryoState#native_repJoinObjects} refuse a vertex that
   *     is not finite or lies beyond the range of an int, and so does {@link
   *     JKaryoState#native_repCutOverlap} in a line or polygon of two or more vertices once a cut has begun;
   *     with one, {@link JKaryoState#native_repCutCluster} and {@link JKaryoState#native_repTrim} cut
   *     nothing, and so does a click of the overlap cut
   * @param y the line, in pixels, in the same way
   * @throws ImageLibException if the index lies outside the vertices, or the polygon has whole-pixel
   *     vertices: one made from a chain code or handed out by the library ("Problem at ImageLib C++
   *     interface")
   */
  public native void SetPoint(int index, float x, float y);

  /**
   * The chain code of the path of neighbouring pixels that leads from the first vertex through the others.
   * Each vertex stands for the pixel nearest to it.
   *
   * @return the digits 1 to 8, one for each step; empty for fewer than 2 vertices or when all lie in one
   *     pixel
   * @throws ImageLibException if a vertex is not finite or lies beyond the range of an int, or the path takes
   *     more than 2^24 (16777216) steps ("Problem at ImageLib C++ interface")
   */
  public native String ChainCodeString();

  @Override
  void Release(long peer) {
    destroy(peer);
  }

  private static native long Create(int numPoints);
  private static native long Create(float x, float y, String chainCode);
  private static native long Create(long record);
  private static native void destroy(long peer);
}
