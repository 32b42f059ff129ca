package karyo;

import java.awt.Rectangle;
import karyo.image.MultiPlane;

/** Reaches into the bridge's foundation. */
final class Probe {
  static {
    System.loadLibrary("karyo_probe");
  }

  private Probe() {}

  static native MultiPlane ToMultiPlane(JImgCompoundArray array);
  static native Rectangle ThroughBox(Rectangle rectangle);
  static native void Printf(int width);
  static native int ThrowSomethingElse();
}
