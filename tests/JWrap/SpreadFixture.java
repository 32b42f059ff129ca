package karyo;

import example.Planes;
import example.SyntheticSpread;
import java.awt.Point;
import java.awt.Rectangle;
import java.awt.image.BufferedImage;
import java.util.List;

/** Analyses of the example's spread. */
abstract class SpreadFixture extends Fixture {
  static final BufferedImage kSpread = SyntheticSpread.Draw(false);

  /** A place in the spread where there is only background. */
  static final Point kBare = SyntheticSpread.CentreOf(SyntheticSpread.kNumChromosomes);

  final JKaryoState Captured(int sense, List<BufferedImage> pictures) {
    return Keep(JKaryoState.native_newFromImage(Keep(Planes.Of(pictures)), sense, 0, null));
  }

  final JKaryoState Segmented(int sense, List<BufferedImage> pictures) {
    return Keep(Captured(sense, pictures).native_repReThreshold(-1, true, 1));
  }

  /** Classified by size, so that object n is the chromosome of class n / 2 + 1 and rank n % 2 + 1. */
  final JKaryoState Classified() {
    return Keep(Segmented(JKaryoState.kDarkBackground, List.of(kSpread)).native_repClassifyBySize());
  }

  /** The state with just these chromosomes selected. */
  final JKaryoState Selecting(JKaryoState state, int... indices) {
    state = Keep(state.native_repSelectNone());
    for (int n : indices) {
      Point point = OnKaryogram(state, n);
      state = Keep(state.native_repSelectByKaryPoint(point.x, point.y, false, true));
    }
    return state;
  }

  static List<Integer> Selection(JKaryoState state) {
    return Objects(state, state::native_getNthIsSelected);
  }

  static Point Middle(Rectangle box) {
    return new Point(box.x + box.width / 2, box.y + box.height / 2);
  }

  static Point OnKaryogram(JKaryoState state, int n) {
    return Middle(state.native_getNthImageKaryLoc(n));
  }

  static Point OnMetaphase(JKaryoState state, int n) {
    return Middle(state.native_getNthMetaRectangle(n));
  }

  /** The index in a later state of object n of an earlier one. */
  static int Follow(JKaryoState earlier, int n, JKaryoState later) {
    return Each(later, later::native_getNthObjectTokenInt).indexOf(earlier.native_getNthObjectTokenInt(n));
  }
}
