package karyo;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import example.Planes;
import example.SyntheticSpread;
import java.awt.Point;
import java.awt.Rectangle;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.Map;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;

/** Bad arguments raise the right exception and never reach memory. */
final class JKaryoStateRefusalTest extends SpreadFixture {
  private final JKaryoState fState = Classified();

  private static List<Method> InstanceNatives() {
    List<Method> natives =
        Stream.of(JKaryoState.class.getDeclaredMethods())
            .filter(method
                -> Modifier.isNative(method.getModifiers()) && !Modifier.isStatic(method.getModifiers()))
            .toList();
    assertFalse(natives.isEmpty());
    return natives;
  }

  /** Arguments that pass every check that is made before the state is read. */
  private Object[] Plausible(Method method) {
    Map<Class<?>, Object> values =
        Map.ofEntries(Map.entry(int.class, method.getName().equals("native_repClassLabel") ? -1 : 0),
            Map.entry(float.class, 0f), Map.entry(boolean.class, false), Map.entry(String.class, "AREA"),
            Map.entry(int[].class, new int[1]), Map.entry(double[].class, new double[1]),
            Map.entry(Point.class, new Point()), Map.entry(Rectangle.class, new Rectangle()),
            Map.entry(JKaryoState.class, fState), Map.entry(JImgPolygon.class, Polygon(0, 0)),
            Map.entry(JImgBoundList.class, Keep(new JImgBoundList(Outline(0, 0, 9, 9)))));
    return Stream.of(method.getParameterTypes()).map(values::get).toArray();
  }

  @Test
  void EveryNativeRefusesAClosedState() {
    fState.close();
    fState.close();
    for (Method method : InstanceNatives()) {
      AssertEngineFails(
          "<peerPtr> failed in KaryoLib in JWrap/JKaryoState", () -> Call(method, fState, Plausible(method)));
    }
  }

  @Test
  void EveryNativeRefusesNullAndAClosedWrapper() {
    for (Method method : InstanceNatives()) {
      for (int i = 0; i < method.getParameterCount(); i++) {
        Object[] arguments = Plausible(method);
        if (arguments[i] instanceof JPeer wrapper && wrapper != fState) {
          wrapper.close();
          AssertEngineFails(" != NULL>", () -> Call(method, fState, arguments));
        }
        if (!method.getParameterTypes()[i].isPrimitive()) {
          arguments[i] = null;
          assertThrows(KaryoLibException.class, () -> Call(method, fState, arguments), method.getName());
        }
      }
    }
  }

  @Test
  void EveryQueryOfAnObjectRefusesAnIndexOutOfRange() {
    for (Method method : InstanceNatives()) {
      if (method.getName().matches("native_getNth(?!Class).*")) {
        for (int n : new int[] {-1, fState.native_getNumSegObjects()}) {
          Object[] arguments = Plausible(method);
          arguments[0] = n;
          AssertEngineFails("< state->NumSegObjects()>", () -> Call(method, fState, arguments));
        }
      }
    }
  }

  @Test
  void ANewStateChecksItsSenseLayoutAndTable() {
    var planes = Keep(Planes.Of(Collections.nCopies(3, kSpread.getSubimage(0, 0, 64, 64))));
    AssertEngineFails("<analysisImageSense >= 0", () -> JKaryoState.native_newFromImage(planes, 3, 0, null));
    AssertEngineFails("<analysisImageSense >= 0", () -> JKaryoState.native_newFromImage(planes, -1, 0, null));
    AssertEngineFails("<speciesLayout >= 0", () -> JKaryoState.native_newFromImage(planes, 0, 18, null));
    AssertEngineFails(
        "Unrecognized layout config", () -> JKaryoState.native_newFromImage(planes, 0, 17, null));
    AssertEngineFails("Assertion", () -> JKaryoState.native_newFromImage(planes, 0, 0, ""));
    assertEquals(21, Keep(JKaryoState.native_newFromImage(planes, 0, 2, null)).native_getNumClasses());
    planes.close();
    AssertEngineFails("<peerPtr>", () -> JKaryoState.native_newFromImage(planes, 0, 0, null));
  }

  @Test
  void ANewStateRefusesPlanesOfAnotherSize() {
    var pictures = new ArrayList<>(Collections.nCopies(6, kSpread.getSubimage(0, 0, 64, 48)));
    pictures.set(3, kSpread.getSubimage(0, 0, 10, 8));
    var planes = Keep(Planes.Of(pictures));
    AssertEngineFails(
        "Plane 3 is 10 x 8 pixels, and plane 0 64 x 48 pixels: the planes of an analysis must be"
            + " of one size",
        () -> JKaryoState.native_newFromImage(planes, 0, 0, null));
    planes.SetElem(3, Keep(planes.Elem(2)));
    assertEquals(
        6, Keep(Keep(JKaryoState.native_newFromImage(planes, 0, 0, null)).native_getMetaphaseImage()).Size());
  }

  @Test
  void ValuesOutOfRangeFailWithTheirOwnTexts() {
    JKaryoState one = Selecting(fState, 0);
    AssertEngineFails("Feature not known", () -> one.native_getNthObjectFeature(0, "SIZE", false));
    AssertEngineFails("Unknown karyotype parameter", () -> one.native_getKaryotypeLayoutParam(4));
    AssertEngineFails("Unknown karyotype parameter", () -> one.native_repKarotypeLayoutConfigParam(4, 0));
    AssertEngineFails("KaryoMetaphase::PlaneFilterIndex", () -> one.native_getPlaneFilterIndex(1));
    AssertEngineFails("Assertion failed in KaryoLib", () -> one.native_getNthClassLabel(25));
    AssertEngineFails("Null", one::native_getMFISHMetaphaseImage);
    AssertEngineFails("Assertion failed in KaryoLib", () -> one.native_repRotateAll(new double[0]));
    double[] notFinite = new double[50];
    notFinite[45] = 1e300;
    AssertEngineFails("Assertion failed in KaryoLib", () -> one.native_repRotateAll(notFinite));
    AssertEngineFails("Unknown morphology operation", () -> one.native_repMorphologySelected(4));
    AssertEngineFails("<len > 0>", () -> one.native_repClassifyAll(new int[0]));
    AssertEngineFails("<len == state->NumSegObjects()>", () -> one.native_repClassifyAll(new int[45]));
    AssertEngineFails("Null", () -> one.native_repManualClassify(24, 1, true));
    AssertEngineFails("Null", () -> fState.native_repManualClassify(1, 1, true));
    AssertEngineFails("Can only set marker class labels", () -> one.native_repClassLabel(0, "A"));
    AssertEngineFails("<filterIndex >= 0", () -> one.native_repFilter(51, 10));
    AssertEngineFails("<planeIndex >= 0", () -> one.native_repFilter(51, 9));
    AssertEngineFails(
        "table is NULL in repMFISHProtocolTable!", () -> one.native_repMFISHProtocolTable(null));
    AssertEngineFails("Assertion", () -> one.native_repMFISHPixels(5));
  }

  @Test
  void AClassOutsideTheLayoutIsRefusedAndTheStateStaysAsItWas() {
    JKaryoState one = Selecting(fState, 0);
    List<Integer> classes = Each(one, one::native_getNthObjectClass);
    Rectangle place = one.native_getNthImageKaryLoc(0);
    for (int karyClass : new int[] {99, 25, -7, -9}) {
      String refusal = "Class " + karyClass + " lies outside the layout's classes -6 to 24";
      for (boolean swap : new boolean[] {false, true}) {
        AssertEngineFails(refusal, () -> one.native_repManualClassify(karyClass, 1, swap));
      }
      int[] entries = new int[one.native_getNumSegObjects()];
      entries[7] = karyClass;
      AssertEngineFails(refusal, () -> one.native_repClassifyAll(entries));
    }
    assertEquals(classes, Each(one, one::native_getNthObjectClass));
    assertEquals(place, one.native_getNthImageKaryLoc(0));
    assertEquals(place, one.native_karySelectionRect());
  }

  @Test
  void ASwapHandsThePartnerAClassFromBeyondTheLayoutThatTheHostNeverNamed() {
    JKaryoState added = Keep(fState.native_repAddObject(
        Keep(new JImgBoundList(Outline(kBare.x, kBare.y, kBare.x + 10, kBare.y + 40))),
        JKaryoState.kChromosome, 99, 1, 0, true, 0, 0, false));
    List<Integer> selection = Selection(added);
    assertEquals(1, selection.size());
    int beyond = selection.get(0);
    int beyondRank = added.native_getNthObjectRank(beyond);
    int target = Follow(fState, 8, added);
    assertEquals(List.of(99, 5, 1),
        List.of(added.native_getNthObjectClass(beyond), added.native_getNthObjectClass(target),
            added.native_getNthObjectRank(target)));
    // A chromosome of a class that the layout lacks has no place on the karyogram.
    String placeless =
        assertThrows(KaryoLibException.class, () -> added.native_getNthImageKaryLoc(beyond)).getMessage();

    for (JKaryoState swapped : List.of(Keep(added.native_repManualClassify(5, 1, true)),
             Keep(added.native_repEndDrag(OnKaryogram(added, target))))) {
      int moved = Follow(added, beyond, swapped);
      int partner = Follow(added, target, swapped);
      assertEquals(List.of(5, 1, 99, beyondRank),
          List.of(swapped.native_getNthObjectClass(moved), swapped.native_getNthObjectRank(moved),
              swapped.native_getNthObjectClass(partner), swapped.native_getNthObjectRank(partner)));
      assertEquals(List.of(moved), Selection(swapped));
      AssertEngineFails(placeless, () -> swapped.native_getNthImageKaryLoc(partner));
      assertEquals(moved, swapped.native_getHitKaryObject(OnKaryogram(swapped, moved), false));
      for (int n = 0; n < added.native_getNumSegObjects(); n++) {
        if (n == beyond || n == target) {
          continue;
        }
        int now = Follow(added, n, swapped);
        assertEquals(List.of(added.native_getNthObjectClass(n), added.native_getNthObjectRank(n)),
            List.of(swapped.native_getNthObjectClass(now), swapped.native_getNthObjectRank(now)));
        assertEquals(now, swapped.native_getHitKaryObject(OnKaryogram(swapped, now), false));
      }
    }
  }

  @Test
  void ADrawingOfTooManyVerticesChangesNothing() {
    Point middle = OnMetaphase(fState, 0);
    String across = "1".repeat(60);
    var line = Keep(new JImgPolygon(middle.x - 30, middle.y, across));
    var tooMany = Keep(new JImgPolygon(middle.x - 30, middle.y, across + "0".repeat(1 << 18)));
    assertEquals(47, Keep(fState.native_repCutCluster(line)).native_getNumSegObjects());
    assertTrue(Keep(fState.native_repCutCluster(tooMany)).nativeEquals(fState));
    assertTrue(Keep(fState.native_repTrim(tooMany)).nativeEquals(fState));
    AssertEngineFails("Assertion failed in KaryoLib", () -> fState.native_repCutOverlap(tooMany, true));

    // A box from the middle of one selected chromosome to that of another joins them at the limit.
    JKaryoState both = Selecting(fState, 0, 1);
    Point from = OnMetaphase(both, 0);
    Point to = OnMetaphase(both, 1);
    String box = Steps(to.x - from.x, "1", "5") + Steps(to.y - from.y, "3", "7")
        + Steps(from.x - to.x, "1", "5") + Steps(from.y - to.y, "3", "7");
    String atTheLimit = box + "0".repeat((1 << 18) - 1 - box.length());
    var joining = Keep(new JImgPolygon(from.x, from.y, atTheLimit));
    assertEquals(1 << 18, joining.NumPoints());
    JKaryoState joined = Keep(both.native_repJoinObjects(joining));
    assertEquals(List.of(45, 1), List.of(joined.native_getNumSegObjects(), Selection(joined).size()));
    AssertEngineFails("Assertion failed in KaryoLib",
        () -> both.native_repJoinObjects(Keep(new JImgPolygon(from.x, from.y, atTheLimit + "0"))));
  }

  /** Steps of a chain code along one axis. */
  private static String Steps(int count, String forward, String backward) {
    return (count >= 0 ? forward : backward).repeat(Math.abs(count));
  }

  private void Add(JImgPolygon outline, int type) {
    Add(fState, Keep(new JImgBoundList(outline)), type);
  }

  private void Add(JKaryoState state, JImgBoundList boundary, int type) {
    Keep(state.native_repAddObject(boundary, type, 0, 0, 0, false, 0, 0, false));
  }

  @Test
  void AnAddedObjectNeedsAKnownTypeAndAnAreaWithinTheImage() {
    int right = kSpread.getWidth() - 1;
    Add(Outline(right - 9, 0, right, 30), JKaryoState.kOther);
    // A vertex is taken at the nearest pixel, halves away from zero.
    JKaryoState rounded = Keep(
        fState.native_repAddObject(Keep(new JImgBoundList(Outline(right - 9.5f, -0.4f, right + 0.4f, 30.5f))),
            2, 0, 0, 0, false, 0, 0, false));
    assertEquals(new Rectangle(right - 9, 0, 9, 31), rounded.native_getNthMetaRectangle(46));
    AssertEngineFails("<type >= ", () -> Add(Outline(0, 0, 9, 30), 3));
    AssertEngineFails("<type >= ", () -> Add(Outline(0, 0, 9, 30), -1));
    for (float outside : new float[] {right + 0.5f, -0.5f, 1e30f, Float.NaN}) {
      AssertEngineFails("within the image", () -> Add(Outline(right - 9, 0, outside, 30), 0));
    }
    AssertEngineFails("ImageLib error 67", () -> Add(Polygon(5, 5, 25, 25, 5, 5), 0));
    AssertEngineFails("ImageLib error 18", () -> Add(Keep(new JImgPolygon(0)), 0));
    JImgBoundList covered = Keep(new JImgBoundList(Outline(20, 20, 30, 30)));
    covered.AddHole(Outline(10, 10, 40, 40));
    AssertEngineFails("KaryoMetaphase::NewObject", () -> Add(fState, covered, JKaryoState.kOther));
  }

  @Test
  void WhereTheLevelSegmentsNothingTheEditsThatMakeAnObjectAreRefused() {
    JKaryoState bare = Keep(fState.native_repReThreshold(1000, false, 1));
    Point chromosome = SyntheticSpread.CentreOf(0);
    JImgPolygon box = Outline(kBare.x, kBare.y, kBare.x + 9, kBare.y + 30);
    AssertEngineFails(
        "KaryoMaybe - invalid", () -> Add(bare, Keep(new JImgBoundList(box)), JKaryoState.kOther));
    AssertEngineFails("KaryoMaybe - invalid", () -> bare.native_repJoinObjects(box));
    // A cut raises nothing there, but leaves whole the chromosome that it splits at the state's own level.
    JImgPolygon across = Polygon(chromosome.x - 20, chromosome.y, chromosome.x + 20, chromosome.y);
    assertEquals(fState.native_getNumSegObjects() + 1,
        Keep(fState.native_repCutCluster(across)).native_getNumSegObjects());
    assertEquals(
        bare.native_getNumSegObjects(), Keep(bare.native_repCutCluster(across)).native_getNumSegObjects());
    assertEquals(fState.native_getNumSegObjects(), bare.native_getNumSegObjects());
  }
}
