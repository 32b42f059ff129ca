package karyo;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import example.Planes;
import java.util.List;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.function.Executable;

/** The texts that the exceptions' Javadoc explains to a host, whole. */
final class JExceptionTextsTest extends SpreadFixture {
  private static String MessageOf(Class<? extends RuntimeException> kind, Executable call) {
    return assertThrows(kind, call).getMessage();
  }

  /** A failed check of an argument, in the form that the exceptions' Javadoc gives. */
  private static void AssertCheck(Class<? extends RuntimeException> kind, String check, Executable call) {
    String library = kind == KaryoLibException.class ? "KaryoLib" : "ImageLib";
    String message = MessageOf(kind, call);
    assertTrue(message.matches(library + " exception: assert <\\Q" + check
                   + "\\E> failed in KaryoLib in \\S+ at line \\d+"),
        message);
  }

  @Test
  void AnImageOfAKindThatTheCallDoesNotTakeIsAProblemAtTheInterface() {
    var array = Keep(new JImgCompoundArray(2, JImgObject.k2DDomainObject));
    var empty = Keep(new JImgRectangularImage(Keep(array.Elem(1))));
    Executable noPixel = () -> new JImgRectangularImage(0, 1, JImgRectangularImage.kShort);
    Executable tooMany = () -> new JImgRectangularImage(1 << 16, 1 << 15, JImgRectangularImage.kUnsignedByte);
    Executable unknownType = () -> new JImgRectangularImage(1, 1, 7);
    Executable emptyPixels = () -> empty.GetPixels(new short[1]);
    Executable beyondTheArray = () -> array.Elem(2);
    for (Executable call : List.of(noPixel, tooMany, unknownType, emptyPixels, beyondTheArray)) {
      assertEquals(
          "ImageLib exception: Problem at ImageLib C++ interface", MessageOf(ImageLibException.class, call));
    }
    assertEquals(List.of(0, 0, 0, 0), List.of(empty.XMin(), empty.XMax(), empty.YMin(), empty.YMax()));
    assertEquals("ImageLib exception: Null", MessageOf(ImageLibException.class, Keep(array.Elem(1))::Type));
  }

  @Test
  void AMarkerThatCannotBeNamedIsAMarkerExceptionWithoutAPrefix() {
    JKaryoState one = Selecting(Classified(), 0);
    String tooLong = "m".repeat((1 << 20) + 1);
    assertEquals("Assertion failed in KaryoLib",
        MessageOf(MarkerException.class, () -> one.native_repMarkerSelection(tooLong)));
    assertEquals("KaryoLib exception: Assertion failed in KaryoLib",
        MessageOf(KaryoLibException.class, () -> one.native_repClassLabel(-1, tooLong)));
    assertEquals("m".repeat(1 << 20),
        Keep(one.native_repMarkerSelection(tooLong.substring(1))).native_getNthClassLabel(-1).text());
    AssertEngineFails("<label != NULL>", () -> one.native_repMarkerSelection(null));

    JKaryoState unnamed = Keep(JKaryoState.native_newFromImage(
        Keep(Planes.Of(List.of(kSpread))), JKaryoState.kDarkBackground, 2, null));
    assertEquals("Assertion failed in KaryoLib",
        MessageOf(MarkerException.class, () -> unnamed.native_repMarkerSelection("m")));
  }

  @Test
  void AClosedOrNullWrapperIsNamedByTheCheckThatItFails() {
    JKaryoState state = Classified();
    var closedState = Segmented(JKaryoState.kDarkBackground, List.of(kSpread));
    var closedImage = new JImgRectangularImage(1, 1, JImgRectangularImage.kShort);
    var closedPolygon = new JImgPolygon(3);
    var closedBoundary = new JImgBoundList(Outline(0, 0, 5, 5));
    List.of(closedState, closedImage, closedPolygon, closedBoundary).forEach(JPeer::close);
    var array = Keep(new JImgCompoundArray(1, JImgObject.k2DDomainObject));

    AssertCheck(KaryoLibException.class, "peerPtr", closedState::native_getNumSegObjects);
    AssertCheck(KaryoLibException.class, "poly != NULL", () -> state.native_repCutCluster(closedPolygon));
    AssertCheck(KaryoLibException.class, "obj", () -> state.native_repCutCluster(null));
    AssertCheck(KaryoLibException.class, "bound != NULL",
        () -> state.native_repAddObject(closedBoundary, 0, 0, 0, 0, false, 0, 0, false));
    AssertCheck(ImageLibException.class, "peerPtr", () -> array.SetElem(0, closedImage));
    AssertCheck(ImageLibException.class, "poly != NULL", closedPolygon::NumPoints);
    AssertCheck(ImageLibException.class, "bound", closedBoundary::NumPolygons);
  }
}
