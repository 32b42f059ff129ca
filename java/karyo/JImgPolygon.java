package karyo;

import java.awt.geom.Point2D;

/** A list of vertices: an outline or a hull from the engine, or a line for it to cut, trim or join along. */
public final class JImgPolygon extends JPeer {
  /** A polygon whose vertices are to be given with {@link #SetPoint}. */
  public JImgPolygon(int numPoints) {
    super(Create(numPoints));
  }

  /** The polygon that starts at a pixel and takes one step for each digit of a chain code. */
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
