package example;

import java.awt.Color;
import java.awt.Dimension;
import java.awt.Font;
import java.awt.Graphics2D;
import java.awt.Rectangle;
import java.awt.RenderingHints;
import java.awt.image.BufferedImage;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.stream.IntStream;
import karyo.JImgCompoundArray;
import karyo.JImgObject;
import karyo.JImgRectangularImage;
import karyo.JKaryoState;
import karyo.LabelInfo;

/** Paints a state's karyogram, dark on white, with everything at the place that the engine gives. */
final class Karyogram {
  /** With six planes the built-in probe table has the counterstain last; otherwise it is the first. */
  private static final int kBuiltInTablePlanes = 6;

  /** These shares of the chromosomes' pixels come out as bare paper and as full ink. */
  private static final double kPaperShare = 0.01;
  private static final double kFullInkShare = 0.002;

  /** The golden section of the colour circle, which keeps the hues of neighbouring probes apart. */
  private static final float kHueStep = 0.382f;
  private static final int kNoProbe = 255;

  /** One upright chromosome: how strongly each pixel is stained and, for M-FISH, which probe paints it. */
  private record Chromosome(Rectangle place, int[] stain, int[] probes) {}

  private Karyogram() {}

  static BufferedImage Paint(JKaryoState state, boolean mfish) {
    Dimension size = state.native_getKarySize();
    var picture = new BufferedImage(size.width, size.height, BufferedImage.TYPE_INT_RGB);
    Graphics2D graphics = picture.createGraphics();
    graphics.setColor(Color.WHITE);
    graphics.fillRect(0, 0, size.width, size.height);

    var chromosomes = new ArrayList<Chromosome>();
    for (int n = 0; n < state.native_getNumSegObjects(); n++) {
      if (state.native_getNthImageType(n) == JKaryoState.kChromosome) {
        chromosomes.add(Upright(state, n, mfish));
      }
    }
    PaintChromosomes(picture, chromosomes);

    graphics.setRenderingHint(RenderingHints.KEY_TEXT_ANTIALIASING, RenderingHints.VALUE_TEXT_ANTIALIAS_ON);
    graphics.setFont(new Font(Font.SANS_SERIF, Font.PLAIN, 12));
    graphics.setColor(Color.DARK_GRAY);
    for (int karyClass = 0; karyClass <= state.native_getNumClasses(); karyClass++) {
      LabelInfo label = state.native_getNthClassLabel(karyClass);
      graphics.drawString(label.text(), label.x(), label.y());
    }
    graphics.dispose();
    return picture;
  }

  private static Chromosome Upright(JKaryoState state, int n, boolean mfish) {
    Rectangle place = state.native_getNthImageKaryLoc(n);
    place.setSize(place.width + 1, place.height + 1);
    int[] stain = new int[place.width * place.height];
    int[] probes = new int[stain.length];

    try (
        JImgCompoundArray planes = state.native_getNthUprightCompoundImage(n);
        JImgObject plane = planes.Elem(mfish && planes.Size() == kBuiltInTablePlanes ? planes.Size() - 1 : 0);
        var counterstain = new JImgRectangularImage(plane)) {
      counterstain.GetPixels(stain);
    }
    if (state.native_getAnalysisImageSense() == JKaryoState.kBrightBackground) {
      Arrays.setAll(stain, i -> 255 - stain[i]);
    }
    if (mfish) {
      try (JImgRectangularImage coding = state.native_getNthUprightMFISHImage(n)) {
        coding.GetPixels(probes);
      }
    }
    return new Chromosome(place, stain, probes);
  }

  private static void PaintChromosomes(BufferedImage picture, List<Chromosome> chromosomes) {
    int[] levels = chromosomes.stream()
                       .flatMapToInt(each -> IntStream.of(each.stain()))
                       .filter(level -> level > 0)
                       .sorted()
                       .toArray();
    if (levels.length == 0) {
      return;
    }
    int paper = levels[(int) (levels.length * kPaperShare)];
    float range = Math.max(1, levels[(int) (levels.length * (1 - kFullInkShare))] - paper);

    for (Chromosome chromosome : chromosomes) {
      Rectangle place = chromosome.place();
      for (int i = 0; i < chromosome.stain().length; i++) {
        float ink = Math.min(1, (chromosome.stain()[i] - paper) / range);
        if (ink > 0) {
          picture.setRGB(
              place.x + i % place.width, place.y + i / place.width, Colour(ink, chromosome.probes()[i]));
        }
      }
    }
  }

  private static int Colour(float ink, int probe) {
    return probe == 0 || probe == kNoProbe
        ? Color.HSBtoRGB(0, 0, 1 - ink)
        : Color.HSBtoRGB(probe * kHueStep, (float) Math.sqrt(ink), 1 - ink / 2);
  }
}
