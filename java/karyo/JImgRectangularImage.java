package karyo;

/**
 * A rectangular grey image.
 *
 * <p>Pixels are copied line after line, as many as both the image and the array hold, and only for short and
 * unsigned-byte images. A narrower type receives the low bits. The copying methods return 0, or 1 when the
 * virtual machine cannot lend the array.
 *
 * <p>An image that an analysis was given or has returned is shared with it: do not write its pixels.
 */
public final class JImgRectangularImage extends JImgObject {
  // Grey types.
  public static final int kInt = 1;
  public static final int kShort = 2;
  public static final int kUnsignedByte = 3;
  public static final int kFloat = 4;
  public static final int kDouble = 5;

  /** An image of zeros whose first pixel lies at (0, 0). */
  public JImgRectangularImage(int width, int height, int greyType) {
    super(Create(width, height, greyType));
  }

  /** Shares an object that is a rectangular image. Each of the two is closed on its own. */
  public JImgRectangularImage(JImgObject object) {
    super(Create(PeerOf(object)));
  }

  /** Takes over a handle. */
  private JImgRectangularImage(long peer) {
    super(peer);
  }

  /** The first column. */
  public int XMin() {
    return XMin(fPeerObj);
  }

  /** The last column. */
  public int XMax() {
    return XMax(fPeerObj);
  }

  /** The first line. */
  public int YMin() {
    return YMin(fPeerObj);
  }

  /** The last line. */
  public int YMax() {
    return YMax(fPeerObj);
  }

  /** Reads the pixels as bytes. */
  public int GetPixels(byte[] pixels) {
    return GetPixels(fPeerObj, pixels);
  }

  /** Reads the pixels as shorts. */
  public int GetPixels(short[] pixels) {
    return GetPixels(fPeerObj, pixels);
  }

  /** Reads the pixels as ints. */
  public int GetPixels(int[] pixels) {
    return GetPixels(fPeerObj, pixels);
  }

  /** Writes the pixels of an unsigned-byte image. */
  public int SetPixels(byte[] pixels) {
    return SetPixels(fPeerObj, pixels);
  }

  /** Writes the pixels of a short image. */
  public int SetPixels(short[] pixels) {
    return SetPixels(fPeerObj, pixels);
  }

  /** Writes the pixels of a short image from the low 16 bits of each value. */
  public int SetPixels(int[] pixels) {
    return SetPixels(fPeerObj, pixels);
  }

  private static native long Create(int width, int height, int greyType);
  private static native long Create(long objectPeer);
  private static native int XMin(long peer);
  private static native int XMax(long peer);
  private static native int YMin(long peer);
  private static native int YMax(long peer);
  private static native int GetPixels(long peer, byte[] pixels);
  private static native int GetPixels(long peer, short[] pixels);
  private static native int GetPixels(long peer, int[] pixels);
  private static native int SetPixels(long peer, byte[] pixels);
  private static native int SetPixels(long peer, short[] pixels);
  private static native int SetPixels(long peer, int[] pixels);
}
