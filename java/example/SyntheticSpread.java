package example;

import java.awt.Point;
import java.awt.image.BufferedImage;
import java.util.Random;

/**
 * A drawn metaphase of a female cell: 46 G-banded chromosomes, a pair after a pair, each at its own angle.
 */
public final class SyntheticSpread {
  /** A chromosome's length in pixels, where its centromere lies, and the bands of its arms from 0 to 9. */
  private record Model(int length, double centromere, String shortArm, String longArm) {}

  /** Classes 1 to 22 and X. The lengths fall in the order that the classification by size expects. */
  private static final Model[] kModels = {
      new Model(178, 0.47, "1121142153236899834783135", "89982131563379931177216513"),
      new Model(168, 0.38, "254115632787314763", "31452363178831587486231156421"),
      new Model(146, 0.46, "75114898412143126848", "8746831143168523983215"),
      new Model(138, 0.27, "1138875874", "388314745835863584763783"),
      new Model(131, 0.26, "213998325", "4215313897488488731126428712"),
      new Model(124, 0.36, "2316751012875", "686487389526874257412"),
      new Model(117, 0.35, "12899315642", "31128998311899832126512"),
      new Model(109, 0.32, "2427833642", "4353236755348994126312"),
      new Model(98, 0.33, "3688478324", "532138853268621011"),
      new Model(93, 0.32, "2324763", "2199832176311674213"),
      new Model(88, 0.42, "1238848732", "32100189858821342"),
      new Model(83, 0.27, "123883", "56211438998431101"), new Model(77, 0.21, "4325", "32432389836884123"),
      new Model(72, 0.21, "4325", "35325862122399211"), new Model(67, 0.22, "4325", "42532773111236534"),
      new Model(62, 0.42, "112323", "999327721541"), new Model(57, 0.31, "12434", "43101277588210"),
      new Model(53, 0.27, "3323", "538983127883"), new Model(49, 0.44, "011126", "7311132"),
      new Model(45, 0.44, "2277434", "42142531"), new Model(37, 0.34, "434", "69983112"),
      new Model(41, 0.34, "435", "621142111"), new Model(104, 0.37, "342299824", "3231499847423654883")};

  public static final int kNumChromosomes = 2 * kModels.length;

  // Each chromosome has a square cell to itself.
  public static final int kCell = 200;
  private static final int kColumns = 8;
  private static final int kRows = 6;

  // The shape, in pixels.
  private static final double kHalfWidth = 9.5;
  private static final double kTipLength = 7;
  private static final double kWaistLength = 4;
  private static final double kEdgeWidth = 2.5;

  // Shares of the width, the length and the stain.
  private static final double kWaistDepth = 0.45;
  private static final double kMostBend = 0.03;
  private static final double kGrooveDepth = 0.12;

  // Grey levels.
  private static final double kBackground = 12;
  private static final double kPalestBand = 72;
  private static final double kBandStep = 17;
  private static final double kNoise = 2;

  private SyntheticSpread() {}

  /** The class of chromosome i; 23 is X. */
  public static int ClassOf(int i) {
    return i / 2 + 1;
  }

  public static Point CentreOf(int i) {
    return new Point(i % kColumns * kCell + kCell / 2, i / kColumns * kCell + kCell / 2);
  }

  /** The same picture every time: glowing chromosomes or, if bright, dark ones in a bright field. */
  public static BufferedImage Draw(boolean bright) {
    var picture = new BufferedImage(kColumns * kCell, kRows * kCell, BufferedImage.TYPE_BYTE_GRAY);
    var random = new Random(kNumChromosomes);
    int[] cell = new int[kCell * kCell];
    for (int i = 0; i < kColumns * kRows; i++) {
      double angle = random.nextDouble(2 * Math.PI);
      double bend = random.nextDouble(-kMostBend, kMostBend);
      double cos = Math.cos(angle);
      double sin = Math.sin(angle);
      for (int pixel = 0; pixel < cell.length; pixel++) {
        int x = pixel % kCell - kCell / 2;
        int y = pixel / kCell - kCell / 2;
        double stain =
            i < kNumChromosomes ? Stain(kModels[i / 2], x * cos + y * sin, y * cos - x * sin, bend) : 0;
        int level = (int) Clamp(kBackground + stain + kNoise * random.nextGaussian(), 0, 255);
        cell[pixel] = bright ? 255 - level : level;
      }
      Point centre = CentreOf(i);
      picture.getRaster().setSamples(centre.x - kCell / 2, centre.y - kCell / 2, kCell, kCell, 0, cell);
    }
    return picture;
  }

  /** The light at a point that lies along and across the axis from the chromosome's middle. */
  private static double Stain(Model model, double along, double across, double bend) {
    double offAxis = Math.abs(across - 4 * bend * along * along / model.length());
    double fromTip = model.length() / 2.0 - Math.abs(along);
    if (fromTip < -kEdgeWidth || offAxis > kHalfWidth + kEdgeWidth) {
      return 0;
    }
    double position = along / model.length() + 0.5;
    double waist = Bell((position - model.centromere()) * model.length() / kWaistLength);
    double halfWidth = kHalfWidth * (1 - kWaistDepth * waist);

    // A rectangle with round corners, and a faint groove between its two chromatids.
    double inside = kTipLength
        - Math.hypot(Math.max(0, kTipLength - fromTip), Math.max(0, kTipLength - (halfWidth - offAxis)));
    double cover = Clamp(inside / kEdgeWidth + 0.5, 0, 1);
    double groove = kGrooveDepth * (1 - waist) * Bell(offAxis / kEdgeWidth);
    return cover * (1 - groove) * (kPalestBand + kBandStep * Band(model, position));
  }

  /** The band at a position from 0, the tip of the short arm, to 1, blended with its neighbour. */
  private static double Band(Model model, double position) {
    String bands = model.shortArm() + model.longArm();
    double index = model.shortArm().length()
        + (position - model.centromere())
            * (position < model.centromere() ? model.shortArm().length() / model.centromere()
                                             : model.longArm().length() / (1 - model.centromere()));
    index = Clamp(index - 0.5, 0, bands.length() - 1);
    int before = bands.charAt((int) index) - '0';
    int after = bands.charAt((int) Math.ceil(index)) - '0';
    return before + (after - before) * (index % 1);
  }

  private static double Bell(double x) {
    return Math.exp(-x * x);
  }

  private static double Clamp(double value, double low, double high) {
    return Math.max(low, Math.min(high, value));
  }
}
