package karyo;

import java.awt.Point;
import java.lang.System.Logger;
import java.lang.System.Logger.Level;

/**
 * The native library: its loading, its log, and the operations that need no analysis.
 *
 * <p>The library is loaded when this class or any wrapper is first used, from the folder that
 * {@code -Djava.library.path} names. If it cannot be found, that first use raises an {@link
 * UnsatisfiedLinkError} that says so.
 *
 * <p>The library logs through the {@link System.Logger} named after this class: what it reports, such as each
 * {@link KaryoLibException} and {@link ImageLibException} that it raises, at {@code DEBUG}, and the entry
 * into and exit from each native at {@code TRACE}.
 */
public final class JKaryoLib {
  private static final String kLibraryName = "karyo";
  private static final Logger kLog = System.getLogger(JKaryoLib.class.getName());

  static {
    try {
      System.loadLibrary(kLibraryName);
    } catch (UnsatisfiedLinkError cause) {
      var error = new UnsatisfiedLinkError("Cannot load " + System.mapLibraryName(kLibraryName)
          + "; name its folder with -Djava.library.path (" + cause.getMessage() + ")");
      error.initCause(cause);
      throw error;
    }
  }

  private JKaryoLib() {}

  /**
   * Logs that the library is there, and returns its version and that of its image layer. Nothing needs it to
   * be called first.
   *
   * @return the two versions as one text, such as "KaryoLib version:1.0 ImageLib version:unknown"
   */
  public static native String InitialiseKaryoLib();

  /**
   * Finds the shift that lays a frame on a reference, such as one plane of a spread on another that was
   * captured a little apart. The frames are compared by cross-correlation where they overlap, in up to 6
   * steps from the start, each of which looks from 24 pixels back to 23 on along each axis, so that the
   * answer lies from 144 below to 138 above the start in x and in y: from (0, 0), a true shift of (200, 0)
   * came back as (138, 0) and one of (-200, 0) as (-144, 0), and so for lines. The search stops when the
   * frames overlap there by fewer than 16384 pixels (128 x 128). A step finds the best match within its
   * reach, which need not lie on the way to the true shift, so a larger shift can be answered wrongly, and
   * such an answer looks like any other. On three real 645 x 517 planes, every shift up to (50, 25) was found
   * from (0, 0); beyond it the reach depended on the plane: on one, (60, 30) came back as (30, -27), and
   * another found (80, 40) but answered (90, 45) with (23, 20). A host that expects a larger shift starts
   * near it.
   *
   * @param reference the image that stays where it is
   * @param frame the image that is to be moved onto the reference
   * @param start the shift to search from, as x columns to the right and y lines downwards
   * @param invert true for frames of dark objects on a bright background
   * @return the shift in whole pixels by which the frame is moved onto the reference: the frame's pixel at
   *     (x, y) shows what the reference shows at (x + shift.x, y + shift.y). It is the start when the frames
   *     overlap too little to tell, or when either is empty, as an empty slot of an array and an image made
   *     from one are
   * @throws KaryoLibException if an argument is null or closed, or an image is not a rectangular image;
   *     with "ImageLib error 18" if the start moves a pixel of the frame beyond 2^31 - 16 (2147483632)
   *     columns or lines either way, as starts near {@link Integer#MAX_VALUE} and {@link
   *     Integer#MIN_VALUE} do
   */
  public static native Point native_autoRegisterImages(
      JImgObject reference, JImgObject frame, Point start, boolean invert);

  /** Calling this initialises the class, and so loads the library. */
  static void Load() {}

  // The library logs through these three.

  private static void JPrintln(String line) {
    kLog.log(Level.DEBUG, line);
  }

  private static void JLoginto(String tag) {
    kLog.log(Level.TRACE, "into {0}", tag);
  }

  private static void JLogoutof(String tag) {
    kLog.log(Level.TRACE, "out of {0}", tag);
  }
}
