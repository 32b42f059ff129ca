package example;

import java.awt.image.BufferedImage;
import java.io.File;
import java.io.IOException;
import java.util.ArrayList;
import java.util.List;
import java.util.StringJoiner;
import karyo.ImageLibException;
import karyo.JImgCompoundArray;
import karyo.JKaryoLib;
import karyo.JKaryoState;
import karyo.KaryoLibException;

/**
 * The example host: from the planes of a metaphase spread to karyogram.png. A spread that it draws itself it
 * also writes to plane.png, a plane for a host of one's own to read.
 */
public final class Karyotype {
  private static final String kOutput = "karyogram.png";
  private static final String kDrawnPlane = "plane.png";
  private static final int kHumanLayout = 0;
  private static final int kAutomaticLevel = -1;
  private static final int kFewestMFISHPlanes = 3;

  private Karyotype() {}

  /** Arguments: [--bright] [PLANE.png ...]. Without planes it draws a spread of its own. */
  public static void main(String[] arguments) {
    var files = new ArrayList<>(List.of(arguments));
    boolean bright = files.remove("--bright");
    try {
      var pictures = new ArrayList<BufferedImage>();
      for (String file : files) {
        pictures.add(Planes.Read(new File(file)));
      }
      if (pictures.isEmpty()) {
        pictures.add(SyntheticSpread.Draw(bright));
        Planes.Write(pictures.get(0), new File(kDrawnPlane));
        System.out.println("Wrote " + kDrawnPlane);
      }
      Run(pictures, bright);
    } catch (IOException | KaryoLibException | ImageLibException failure) {
      System.err.println(failure.getMessage());
      System.exit(1);
    }
  }

  private static void Run(List<BufferedImage> pictures, boolean bright) throws IOException {
    System.out.println(JKaryoLib.InitialiseKaryoLib());
    int sense = bright ? JKaryoState.kBrightBackground : JKaryoState.kDarkBackground;
    boolean mfish = !bright && pictures.size() >= kFewestMFISHPlanes;

    try (JImgCompoundArray planes = Planes.Of(pictures);
         JKaryoState captured = JKaryoState.native_newFromImage(planes, sense, kHumanLayout, null);
         JKaryoState segmented = captured.native_repReThreshold(
             kAutomaticLevel, true, JKaryoState.native_getMaxSegmentationAggression());
         JKaryoState classified = mfish ? ClassifiedByMFISH(segmented) : segmented.native_repClassifyBySize();
         JKaryoState shown = classified.native_repKarotypeLayoutConfigParam(JKaryoState.kShowIdeograms, 0)) {
      Planes.Write(Karyogram.Paint(shown, mfish), new File(kOutput));
      Report(shown, mfish ? "M-FISH" : "size");
      System.out.println("Wrote " + kOutput);
    }
  }

  private static JKaryoState ClassifiedByMFISH(JKaryoState segmented) {
    try (JKaryoState coded = segmented.native_repMFISHPixels(JKaryoState.kMFISHEMFit)) {
      System.out.println(); // The fit writes a trace and leaves its last line open.
      return coded.native_repClassifyByMFISHMajority();
    }
  }

  private static void Report(JKaryoState state, String method) {
    int[] ofType = new int[JKaryoState.kOther + 1];
    int[] ofClass = new int[state.native_getNumClasses() + 1];
    for (int n = 0; n < state.native_getNumSegObjects(); n++) {
      int type = state.native_getNthImageType(n);
      ofType[type]++;
      if (type == JKaryoState.kChromosome) {
        ofClass[state.native_getNthObjectClass(n)]++;
      }
    }
    System.out.printf("Threshold %d: %d chromosomes, %d clusters, %d other objects%n",
        state.native_getThresholdLevel(), ofType[JKaryoState.kChromosome], ofType[JKaryoState.kCluster],
        ofType[JKaryoState.kOther]);

    var counts = new StringJoiner(" ");
    for (int karyClass = 0; karyClass < ofClass.length; karyClass++) {
      counts.add(state.native_getNthClassLabel(karyClass).text().strip() + ":" + ofClass[karyClass]);
    }
    System.out.println("Classes by " + method + ": " + counts);
  }
}
