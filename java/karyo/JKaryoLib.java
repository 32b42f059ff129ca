package karyo;

import java.awt.Point;
import java.lang.System.Logger;
import java.lang.System.Logger.Level;

/** The native library: its loading, its log, and the operations that need no analysis. */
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

  /** Logs that the library is there, and returns its version and that of its image layer as one text. */
  public static native String InitialiseKaryoLib();

  /** The shift that lays a frame on the reference, searched from start; invert is for bright backgrounds. */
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
