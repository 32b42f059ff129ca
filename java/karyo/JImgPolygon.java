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
   * A polygon whose vertices are to be given with {@link #SetPoint}. More than 2^24 (16777216) vertices are
   * refused.
   */
  public JImgPolygon(int numPoints) {
    super(Create(numPoints));
  }

  /**
   * The polygon that starts at a pixel and takes one step for each digit of a chain code. A code of 2^24
   * (16777216) digits or more is refused.
   */
  public JImgPolygon(float x, float y, String chainCode) {
    super(Create(x, y, chainCode));
  }

  /** Shares a record that the library lends for this call only. */
  private JImgPolygon(long record) {
    super(Create(record));
  }

  /** The number of vertices. */
  public native int NumPoints();

  /** One vertex. */
  public native Point2D.Float GetPoint2D(int index);

  /** Moves one vertex of a polygon that was made from a number of points. */
  public native void SetPoint(int index, float x, float y);

  /**
   * The chain code of the path of neighbouring pixels that leads from the first vertex through the others.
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
