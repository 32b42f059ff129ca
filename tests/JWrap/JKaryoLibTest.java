package karyo;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;

import example.Planes;
import java.awt.Point;
import java.awt.Rectangle;
import java.util.ArrayList;
import java.util.List;
import java.util.function.Consumer;
import java.util.logging.Handler;
import java.util.logging.Level;
import java.util.logging.LogRecord;
import java.util.logging.Logger;
import java.util.logging.SimpleFormatter;
import karyo.image.MultiPlane;
import karyo.image.Plane;
import org.junit.jupiter.api.Test;

/** The log, the conversions, and the natives that need no analysis. */
final class JKaryoLibTest extends SpreadFixture {
  /** Runs an action while a listener hears the library's log. */
  private static void Listening(Consumer<String> listener, Runnable action) {
    Logger logger = Logger.getLogger(JKaryoLib.class.getName());
    var handler = new Handler() {
      @Override
      public void publish(LogRecord record) {
        listener.accept(new SimpleFormatter().formatMessage(record));
      }
      @Override
      public void flush() {}
      @Override
      public void close() {}
    };
    logger.setLevel(Level.ALL);
    logger.addHandler(handler);
    try {
      action.run();
    } finally {
      logger.removeHandler(handler);
    }
  }

  private static List<String> LogOf(Runnable action) {
    var lines = new ArrayList<String>();
    Listening(line -> lines.add(line.replaceAll("line \\d+", "line N")), action);
    return lines;
  }

  @Test
  void InitialisingLogsAndGivesTheVersions() {
    assertEquals("KaryoLib version:1.0 ImageLib version:unknown", JKaryoLib.InitialiseKaryoLib());
    assertEquals(List.of("KaryoLib initialised"), LogOf(JKaryoLib::InitialiseKaryoLib));
  }

  @Test
  void ANativeLogsItsEntryAndThenItsExitOrItsFailure() {
    assertEquals(
        List.of("into getFilterID", "out of getFilterID"), LogOf(() -> JKaryoState.native_getFilterID(1)));

    String message = "assert <jMetaImage != NULL> failed in KaryoLib in JWrap/JKaryoState at line N";
    assertEquals(List.of("into newFromImage", "throw <" + message + ">",
                     "throw KaryoLibException <KaryoLib exception: " + message + "> to java"),
        LogOf(
            () -> AssertEngineFails("jMetaImage", () -> JKaryoState.native_newFromImage(null, 0, 0, null))));
  }

  @Test
  void ABrokenLogChangesNoOutcome() {
    Consumer<String> broken = line -> {
      throw new IllegalStateException(line);
    };
    Listening(broken, () -> {
      assertEquals(3, Polygon(0, 0, 1, 1, 2, 2).NumPoints());
      AssertEngineFails("filterIndex", () -> JKaryoState.native_getFilterID(-1));
    });
  }

  @Test
  void AFormattedLineIsLoggedWhole() {
    assertEquals(List.of(" ".repeat(4999) + "x=7"), LogOf(() -> Probe.Printf(5000)));
  }

  @Test
  void AFailureWithoutTextIsUnknown() {
    AssertEngineFails("Unknown exception", Probe::ThrowSomethingElse);
  }

  @Test
  void ARectangleLosesAColumnAndALineThroughABoxAndNeverOverflows() {
    assertEquals(new Rectangle(10, 20, 9, 0), Probe.ThroughBox(new Rectangle(10, 20, 10, 1)));
    int most = Integer.MAX_VALUE;
    assertEquals(
        new Rectangle(5, -most, most - 5, -1), Probe.ThroughBox(new Rectangle(5, -most, most, -most)));
  }

  @Test
  void AMultiPlaneHoldsTheImagesOfAnArrayInOrder() {
    var array = Keep(new JImgCompoundArray(3, JImgObject.k2DDomainObject));
    array.SetElem(0, Keep(new JImgRectangularImage(4, 1, JImgRectangularImage.kShort)));
    array.SetElem(2, Keep(new JImgRectangularImage(9, 1, JImgRectangularImage.kUnsignedByte)));
    try (MultiPlane multiPlane = Probe.ToMultiPlane(array)) {
      array.close();
      assertEquals(List.of(3, 8), multiPlane.planes().stream().map(plane -> plane.image().XMax()).toList());
    }
  }

  @Test
  void APlaneOfNoImageAndNoPlaneAreRefusedWhenTheyAreGiven() {
    assertEquals("image", assertThrows(NullPointerException.class, () -> new Plane(null)).getMessage());
    try (var multiPlane = new MultiPlane()) {
      multiPlane.addPlane(new Plane(Keep(new JImgRectangularImage(2, 1, JImgRectangularImage.kShort))));
      assertEquals(
          "plane", assertThrows(NullPointerException.class, () -> multiPlane.addPlane(null)).getMessage());
      assertEquals(1, multiPlane.planes().size());
    }
  }

  @Test
  void RegistrationFindsTheShiftBetweenTwoFrames() {
    var frames = Keep(
        Planes.Of(List.of(kSpread.getSubimage(20, 20, 400, 400), kSpread.getSubimage(25, 17, 400, 400))));
    JImgObject reference = Keep(frames.Elem(0));
    JImgObject frame = Keep(frames.Elem(1));
    assertEquals(
        new Point(5, -3), JKaryoLib.native_autoRegisterImages(reference, frame, new Point(2, 1), false));
    JImgObject empty = Keep(Keep(new JImgCompoundArray(1, JImgObject.k2DDomainObject)).Elem(0));
    assertEquals(
        new Point(2, 1), JKaryoLib.native_autoRegisterImages(reference, empty, new Point(2, 1), false));
    assertEquals(new Point(2, 1), JKaryoLib.native_autoRegisterImages(empty, frame, new Point(2, 1), false));

    AssertEngineFails("<pt>", () -> JKaryoLib.native_autoRegisterImages(reference, frame, null, false));
    AssertEngineFails("<obj>", () -> JKaryoLib.native_autoRegisterImages(null, frame, new Point(), false));
    frame.close();
    AssertEngineFails(
        "<peerPtr>", () -> JKaryoLib.native_autoRegisterImages(reference, frame, new Point(), true));
  }

  @Test
  void TheFilterTableIsReadWithoutAState() {
    assertEquals(10, JKaryoState.native_getNumberOfFilters());
    assertEquals(List.of("7X7 hard", 6, 7, 2),
        List.of(JKaryoState.native_getFilterName(6), JKaryoState.native_getFilterID(6),
            JKaryoState.native_getFilterSize(6), JKaryoState.native_getFilterHardness(6)));
    for (int filter : new int[] {-1, 10}) {
      AssertEngineFails("filterIndex", () -> JKaryoState.native_getFilterName(filter));
      AssertEngineFails("filterIndex", () -> JKaryoState.native_getFilterSize(filter));
      AssertEngineFails("filterIndex", () -> JKaryoState.native_getFilterHardness(filter));
    }
  }
}
