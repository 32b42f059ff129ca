package karyo;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;

import example.Planes;
import example.SyntheticSpread;
import java.util.ArrayList;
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
}
