package karyo;

import static org.junit.jupiter.api.Assertions.assertEquals;

import java.awt.geom.Point2D;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import org.junit.jupiter.api.Test;

/** What a polygon is to the edits that take a drawing. */
final class JImgPolygonDrawingTest extends SpreadFixture {
  private static List<Point2D> Vertices(JImgPolygon polygon) {
    var vertices = new ArrayList<Point2D>();
    for (int i = 0; i < polygon.NumPoints(); i++) {
      vertices.add(polygon.GetPoint2D(i));
    }
    return vertices;
  }

  @Test
  void TheDigitsOfAChainCodeTurnClockwiseFromTheRight() {
    var steps = Keep(new JImgPolygon(10.7f, 20.2f, "012345678"));
    assertEquals(
        Vertices(Polygon(10, 20, 10, 20, 11, 20, 12, 21, 12, 22, 11, 23, 10, 23, 9, 22, 9, 21, 10, 20)),
        Vertices(steps));
    assertEquals("12345678", steps.ChainCodeString());
    assertEquals("11", Polygon(0, 0, 0.2f, 0, 2, 0).ChainCodeString());
  }

  @Test
  void AChainCodeThatStartsOrStepsBeyondTheWholePixelsIsRefused() {
    String beyond = "lies outside the whole pixels from -2147483648 to 2147483647";
    AssertImageFails(
        "The start of a chain code, (nan, 5), is not finite", () -> new JImgPolygon(Float.NaN, 5, "113"));
    AssertImageFails(
        "The start of a chain code, (3e+09, 5), " + beyond, () -> new JImgPolygon(3e9f, 5, "113"));
    AssertImageFails("Step 128 of a chain code leads outside the whole pixels",
        () -> new JImgPolygon(2147483520f, 5, "1".repeat(128)));
    var edge = Keep(new JImgPolygon(2147483520f, -2147483648f, "1".repeat(127) + "3"));
    assertEquals(List.of(new Point2D.Float(2147483647f, -2147483647f), "1".repeat(127) + "3"),
        List.of(edge.GetPoint2D(128), edge.ChainCodeString()));
  }

  @Test
  void ADrawingOfTwoPixelsOrLessIsAClickAtItsFirstVertex() {
    var box = Keep(new JImgBoundList(Outline(kBare.x, kBare.y, kBare.x + 20, kBare.y + 80)));
    JKaryoState state =
        Keep(Keep(Classified().native_repAddObject(box, JKaryoState.kCluster, 0, 0, 0, true, 0, 0, false))
                 .native_repStartCutOverlap());
    float x = kBare.x + 10;
    float y = kBare.y + 40;
    // A click finds no crossing in a plain box, and so marks it as failed.
    var clicks = Map.of(Polygon(x, y), true, Polygon(x, y, x + 2, y), true,
        Polygon(x, y, x + 1, y, x + 1, y + 1), true, Keep(new JImgPolygon(x, y, "11")), true,
        Polygon(x, y, x + 2.5f, y), false, Keep(new JImgPolygon(x, y, "111")), false);
    clicks.forEach((drawing, click) -> {
      JKaryoState cut = Keep(state.native_repCutOverlap(drawing, true));
      assertEquals(click, cut.native_getNthImageModalType(46) == JKaryoState.kModalCutFailed,
          () -> Vertices(drawing).toString());
    });
  }
}
