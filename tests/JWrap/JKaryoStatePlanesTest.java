package karyo;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import example.Planes;
import example.SyntheticSpread;
import java.awt.image.BufferedImage;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.stream.IntStream;
import org.junit.jupiter.api.Test;

/** An analysis holds planes of its own over the pixels that it was given. */
final class JKaryoStatePlanesTest extends SpreadFixture {
  private int[] FirstPlane(JImgCompoundArray planes) {
    var plane = Keep(new JImgRectangularImage(Keep(planes.Elem(0))));
    int[] pixels = new int[(plane.XMax() + 1) * (plane.YMax() + 1)];
    plane.GetPixels(pixels);
    return pixels;
  }

  /** What a host reads of a state's planes, one number after another: the size tells one plane's end. */
  private int[] Answers(JKaryoState state) {
    int[] enhanced = FirstPlane(Keep(state.native_getMetaphaseEnhancedCompoundImage()));
    int[] captured = FirstPlane(Keep(state.native_getMetaphaseImage()));
    return IntStream
        .concat(IntStream.of(enhanced.length, captured.length,
                    state.native_getCursorOverMeta(SyntheticSpread.CentreOf(0))[0],
                    state.native_getCursorOverMeta(kBare)[0]),
            IntStream.concat(IntStream.of(enhanced), IntStream.of(captured)))
        .toArray();
  }

  private record Made(JKaryoState state, int[] answers) {}

  @Test
  void NeitherAnotherAnalysisNorTheHandedOverArrayChangesAState() {
    JImgCompoundArray planes = Keep(Planes.Of(List.of(kSpread)));
    var made = new ArrayList<Made>();
    JKaryoState dark = Keep(JKaryoState.native_newFromImage(planes, JKaryoState.kDarkBackground, 0, null));
    JKaryoState dark3 = Keep(dark.native_repFilter(0, 3));
    made.add(new Made(dark, Answers(dark)));
    made.add(new Made(dark3, Answers(dark3)));

    JKaryoState bright =
        Keep(JKaryoState.native_newFromImage(planes, JKaryoState.kBrightBackground, 0, null));
    JKaryoState bright3 = Keep(bright.native_repFilter(0, 3));
    made.add(new Made(bright3, Answers(bright3)));
    JKaryoState dark5 = Keep(dark3.native_repFilter(0, 5));
    made.add(new Made(dark5, Answers(dark5)));

    planes.SetElem(0, Keep(new JImgRectangularImage(3, 2, JImgRectangularImage.kShort)));
    JKaryoState dark7 = Keep(dark3.native_repFilter(0, 7));
    made.add(new Made(dark7, Answers(dark7)));
    for (Made before : made) {
      assertArrayEquals(before.answers(), Answers(before.state()), "state " + made.indexOf(before));
    }
  }

  private record Meanings(JKaryoState state, int counterstain, int[] fluors, String refusal) {}

  @Test
  void PlaneMeaningsThatNameNoPlaneAreRefusedAndTheStateStillSegments() {
    JKaryoState one = Captured(JKaryoState.kDarkBackground, List.of(kSpread));
    List<BufferedImage> six =
        Collections.nCopies(6, kSpread.getSubimage(0, 0, 2 * SyntheticSpread.kCell, SyntheticSpread.kCell));
    JKaryoState mfish = Captured(JKaryoState.kDarkBackground, six);
    JKaryoState plain = Captured(JKaryoState.kDarkBackgroundNoMFISH, six);
    var cases = List.of(
        new Meanings(one, 2, new int[] {0}, "Counterstain plane 2 lies outside the 1 plane of the analysis"),
        new Meanings(one, -1, new int[] {}, "Counterstain plane -1 lies outside the 1 plane of the analysis"),
        new Meanings(one, 0, new int[] {7}, "Fluor plane 7 lies outside the 1 plane of the analysis"),
        new Meanings(
            mfish, 5, new int[] {0, 1, 2, 3, 7}, "Fluor plane 7 lies outside the 6 planes of the analysis"),
        new Meanings(mfish, 6, new int[] {0, 1, 2, 3, 4},
            "Counterstain plane 6 lies outside the 6 planes of the analysis"),
        new Meanings(plain, 0, new int[] {7}, "Fluor plane 7 lies outside the 6 planes of the analysis"));
    for (Meanings c : cases) {
      int segmented = Keep(c.state().native_repReThreshold(-1, true, 1)).native_getNumSegObjects();
      AssertEngineFails(c.refusal(), () -> c.state().native_repPlaneMeanings(c.counterstain(), c.fluors()));
      JKaryoState after = Keep(c.state().native_repReThreshold(-1, true, 1));
      assertEquals(segmented, after.native_getNumSegObjects(), c.refusal());
      assertEquals(c.state().native_counterstainPlane(), after.native_counterstainPlane(), c.refusal());
    }
    // The six planes are alike, so that another counterstain finds the same chromosomes.
    int chromosomes = Keep(mfish.native_repReThreshold(-1, true, 1)).native_getNumSegObjects();
    assertTrue(chromosomes > 0);
    JKaryoState moved = Keep(mfish.native_repPlaneMeanings(4, new int[] {0, 1, 2, 3, 5}));
    assertEquals(chromosomes, Keep(moved.native_repReThreshold(-1, true, 1)).native_getNumSegObjects());
  }

  @Test
  void AnArrayOfNoPlaneIsRefused() {
    AssertEngineFails("The array holds no plane",
        ()
            -> JKaryoState.native_newFromImage(Keep(new JImgCompoundArray(0, JImgObject.k2DDomainObject)),
                JKaryoState.kDarkBackground, 0, null));
    JImgCompoundArray slots = Keep(new JImgCompoundArray(2, JImgObject.k2DDomainObject));
    AssertEngineFails("The array's slots are empty: it holds no plane",
        () -> JKaryoState.native_newFromImage(slots, JKaryoState.kDarkBackground, 0, null));

    JImgCompoundArray spread = Keep(Planes.Of(List.of(kSpread)));
    slots.SetElem(1, Keep(spread.Elem(0)));
    AssertEngineFails("and plane 0 empty: the planes of an analysis must be of one size",
        () -> JKaryoState.native_newFromImage(slots, JKaryoState.kDarkBackground, 0, null));
    slots.SetElem(0, Keep(spread.Elem(0)));
    JKaryoState state = Keep(JKaryoState.native_newFromImage(slots, JKaryoState.kDarkBackground, 0, null));
    assertTrue(Keep(state.native_repReThreshold(-1, true, 1)).native_getNumSegObjects() > 0);
  }
}
