package karyo;

/**
 * A rectangular grey image.
 *
 * <p>Its pixels are of one of the grey types {@link #kInt}, {@link #kShort}, {@link #kUnsignedByte},
 * {@link #kFloat} and {@link #kDouble}. An analysis takes short planes with values from 0 to 255.
 *
 * <p>Pixels are copied line after line from the top, as many as both the image and the array hold, and only
 * for short and unsigned-byte images. A narrower type receives the low bits. The copying methods return 0,
 * or 1 when the virtual machine cannot lend the array, and then copy nothing.
 *
 * <p>An image that an analysis was given or has returned is shared with it: do not write its pixels.
 *
 * <p>An empty image, made from an empty slot of an array, has bounds of 0, as an image of one pixel at (0,
 * 0) has. Its {@link JImgObject#Type} raises "Null", and its pixels can be neither read nor written ("Problem
 * at ImageLib C++ interface"). No array that an analysis hands out has an empty slot.
 */
public final class JImgRectangularImage extends JImgObject {
  /** The grey type of 32-bit signed integers. */
  public static final int kInt = 1;

  /** The grey type of 16-bit signed integers, that of the planes of an analysis. */
  public static final int kShort = 2;

  /** The grey type of 8-bit values from 0 to 255. */
  public static final int kUnsignedByte = 3;

  /** The grey type of 32-bit floating-point values. */
  public static final int kFloat = 4;

  /** The grey type of 64-bit floating-point values. */
  public static final int kDouble = 5;

  /**
   * An image of zeros whose first pixel lies at (0, 0).
   *
   * @param width the number of columns, from 1 to 2^31 - 16 (2147483632)
   * @param height the number of lines, from 1 to 2^31 - 16, and at most 2^31 - 1 pixels in all
   * @param greyType one of {@link #kInt}, {@link #kShort}, {@link #kUnsignedByte}, {@link #kFloat} and
   *     {@link #kDouble}
   * @throws ImageLibException with the text "Problem at ImageLib C++ interface" if the width or the height
   *     is below 1 or the grey type is none of these; else with "ImageLib error 18" if either is above 2^31 -
   *     16; else with "Problem at ImageLib C++ interface" if the image would have more than 2^31 - 1 pixels
   */
  public JImgRectangularImage(int width, int height, int greyType) {
    super(Create(width, height, greyType));
  }

  /**
   * Shares an object that is a rectangular image. Each of the two is closed on its own.
   *
   * @param object an image, such as an element of a compound array. The empty slot of an array gives an
   *     empty image, whose bounds are all 0 and whose pixels cannot be copied
   * @throws ImageLibException if the object is null or closed, or with the text "Problem at ImageLib C++
   *     interface" if it is not a rectangular image
   */
  public JImgRectangularImage(JImgObject object) {
    super(Create(PeerOf(object)));
  }

  /** Takes over a handle. */
  private JImgRectangularImage(long peer) {
    super(peer);
  }

  /**
   * The first column.
   *
   * @return the column of the leftmost pixels: 0 for an image made of a size
   */
  public int XMin() {
    return XMin(fPeerObj);
  }

  /**
   * The last column.
   *
   * @return the column of the rightmost pixels: the width - 1 for an image made of a size
   */
  public int XMax() {
    return XMax(fPeerObj);
  }

  /**
   * The first line.
   *
   * @return the line of the top pixels: 0 for an image made of a size
   */
  public int YMin() {
    return YMin(fPeerObj);
  }

  /**
   * The last line.
   *
   * @return the line of the bottom pixels: the height - 1 for an image made of a size
   */
  public int YMax() {
    return YMax(fPeerObj);
  }

  /**
   * Reads the pixels as bytes. A short pixel gives its low 8 bits, and an unsigned byte above 127 reads as
   * negative, as 200 reads as -56.
   *
   * @param pixels the array to fill from its start; the rest of a longer array is left as it was
   * @return 0, or 1 when the virtual machine could not lend the array
   * @throws ImageLibException if the array is null, which is checked first, if the image is empty ("Problem
   *     at ImageLib C++ interface"), or if it is neither a short nor an unsigned-byte one
   */
  public int GetPixels(byte[] pixels) {
    return GetPixels(fPeerObj, pixels);
  }

  /**
   * Reads the pixels as shorts.
   *
   * @param pixels the array to fill from its start; the rest of a longer array is left as it was
   * @return 0, or 1 when the virtual machine could not lend the array
   * @throws ImageLibException if the array is null, which is checked first, if the image is empty ("Problem
   *     at ImageLib C++ interface"), or if it is neither a short nor an unsigned-byte one
   */
  public int GetPixels(short[] pixels) {
    return GetPixels(fPeerObj, pixels);
  }

  /**
   * Reads the pixels as ints.
   *
   * @param pixels the array to fill from its start; the rest of a longer array is left as it was
   * @return 0, or 1 when the virtual machine could not lend the array
   * @throws ImageLibException if the array is null, which is checked first, if the image is empty ("Problem
   *     at ImageLib C++ interface"), or if it is neither a short nor an unsigned-byte one
   */
  public int GetPixels(int[] pixels) {
    return GetPixels(fPeerObj, pixels);
  }

  /**
   * Writes the pixels of an unsigned-byte image. A negative byte writes its bits, as -56 writes 200.
   *
   * @param pixels the values from its start; pixels beyond a shorter array keep theirs
   * @return 0, or 1 when the virtual machine could not lend the array
   * @throws ImageLibException if the image is empty ("Problem at ImageLib C++ interface"), which is checked
   *     before the array, if the array is null, or if the image is not an unsigned-byte one
   */
  public int SetPixels(byte[] pixels) {
    return SetPixels(fPeerObj, pixels);
  }

  /**
   * Writes the pixels of a short image.
   *
   * @param pixels the values from its start; pixels beyond a shorter array keep theirs
   * @return 0, or 1 when the virtual machine could not lend the array
   * @throws ImageLibException if the image is empty ("Problem at ImageLib C++ interface"), which is checked
   *     before the array, if the array is null, or if the image is not a short one
   */
  public int SetPixels(short[] pixels) {
    return SetPixels(fPeerObj, pixels);
  }

  /**
   * Writes the pixels of a short image from the low 16 bits of each value, so that 65543 writes 7.
   *
   * @param pixels the values from its start; pixels beyond a shorter array keep theirs
   * @return 0, or 1 when the virtual machine could not lend the array
   * @throws ImageLibException if the image is empty ("Problem at ImageLib C++ interface"), which is checked
   *     before the array, if the array is null, or if the image is not a short one
   */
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
