package karyo;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertSame;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import example.Planes;
import example.SyntheticSpread;
import java.awt.Point;
import java.awt.Rectangle;
import java.util.Arrays;
import java.util.Collections;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.function.BiFunction;
import java.util.function.IntPredicate;
import java.util.function.UnaryOperator;
import org.junit.jupiter.api.Test;

/** Each edit passes its arguments on, runs its transformers in order, and leaves the old state alone. */
final class JKaryoStateEditTest extends SpreadFixture {
  private final JKaryoState fState = Classified();

  /** The class and rank that object n of fState has in a later state. */
  private List<Integer> PlaceOf(int n, JKaryoState later) {
    int index = Follow(fState, n, later);
    return List.of(later.native_getNthObjectClass(index), later.native_getNthObjectRank(index));
  }

  /** The spread analysed afresh from what a host stores of a state, each object selected as asked. */
  private JKaryoState Rebuilt(JKaryoState saved, IntPredicate selected) {
    JKaryoState rebuilt = Keep(Keep(JKaryoState.native_newFromImage(Keep(Planes.Of(List.of(kSpread))),
                                        JKaryoState.kDarkBackground, 0, null))
                                   .native_repReThreshold(saved.native_getThresholdLevel(), false,
                                       saved.native_getSegmentationAggressionParameter()));
    for (int n = 0; n < saved.native_getNumSegObjects(); n++) {
      rebuilt = Keep(rebuilt.native_repAddObject(Keep(saved.native_getNthMetaBoundary(n)),
          saved.native_getNthImageType(n), saved.native_getNthObjectClass(n),
          saved.native_getNthObjectRank(n), saved.native_getNthObjectRotation(n), selected.test(n),
          saved.native_getNthObjectMicroMoveX(n), saved.native_getNthObjectMicroMoveY(n),
          saved.native_getNthObjectIsFlipped(n)));
    }
    return rebuilt;
  }

  /** What a host stores of each object beside its boundary: class, rank, offsets and selection. */
  private static List<List<Object>> Stored(JKaryoState state) {
    return Each(state, n -> StoredOf(state, n));
  }

  private static List<Object> StoredOf(JKaryoState state, int n) {
    return List.of(state.native_getNthObjectClass(n), state.native_getNthObjectRank(n),
        state.native_getNthObjectMicroMoveX(n), state.native_getNthObjectMicroMoveY(n),
        state.native_getNthIsSelected(n));
  }

  private JKaryoState Adding(JKaryoState state, JImgPolygon outline, int type) {
    return Keep(
        state.native_repAddObject(Keep(new JImgBoundList(outline)), type, 0, 0, 0, true, 0, 0, false));
  }

  /**
   * What a click on an object, or on the background for -1, selects; null where the state itself comes back.
   */
  private record Click(
      List<Integer> before, int on, boolean extend, List<Integer> metaphase, List<Integer> karyogram) {}

  @Test
  void ClicksSelectByTheRulesOfTheirView() {
    List<Integer> none = List.of();
    List<Integer> one = List.of(1);
    List<Integer> both = List.of(1, 2);
    for (Click click : List.of(new Click(none, -1, false, null, null), new Click(one, -1, false, none, none),
             new Click(one, -1, true, one, one), new Click(one, 1, false, null, null),
             new Click(one, 1, true, none, null), new Click(both, 1, false, null, one),
             new Click(both, 2, true, one, one), new Click(one, 2, false, List.of(2), List.of(2)),
             new Click(one, 2, true, both, both))) {
      JKaryoState state = Selecting(fState, click.before().stream().mapToInt(n -> n).toArray());
      Point point = click.on() < 0 ? kBare : OnMetaphase(state, click.on());
      JKaryoState after = Keep(state.native_repSelectByMetaPoint(point.x, point.y, click.extend()));
      assertEquals(click.metaphase(), after == state ? null : Selection(after), click.toString());

      point = click.on() < 0 ? new Point() : OnKaryogram(state, click.on());
      after = Keep(state.native_repSelectByKaryPoint(point.x, point.y, true, click.extend()));
      assertEquals(click.karyogram(), after == state ? null : Selection(after), click.toString());
    }
  }

  @Test
  void RectanglesAndCommandsSelect() {
    JKaryoState state = Selecting(fState, 0, 9);
    Rectangle pair = fState.native_getNthImageKaryLoc(0).union(fState.native_getNthImageKaryLoc(1));
    assertEquals(List.of(0, 1), Selection(Keep(state.native_repSelectByKaryRect(pair, false))));
    assertEquals(List.of(1, 9), Selection(Keep(state.native_repSelectByKaryRect(pair, true))));
    assertEquals(List.of(4),
        Selection(Keep(state.native_repSelectByMetaRect(state.native_getNthMetaRectangle(4), false))));
    assertEquals(44, Keep(state.native_repToggleSelection()).native_getNumSelectedObjects());

    JKaryoState retyped = Keep(state.native_repObjectTypeSelected(JKaryoState.kOther));
    assertEquals(List.of(0, 1), Selection(retyped));
    assertEquals(List.of(1, 1), PlaceOf(1, retyped));
    AssertEngineFails(
        "<segobj->Type() == KaryoSegObject::kChromosome>", () -> retyped.native_getNthImageKaryLoc(0));
    assertEquals(46, Keep(retyped.native_repSelectAll()).native_getNumSelectedObjects());
    assertEquals(44, Keep(retyped.native_repSelectAllChromosomes()).native_getNumSelectedObjects());
    assertEquals(List.of(), Selection(fState));
  }

  @Test
  void TheSelectionTurnsFlipsMovesAndGoes() {
    JKaryoState state = Selecting(fState, 6);
    float angle = state.native_getNthObjectRotation(6);
    float turn = angle > 0 ? -0.5f : 0.5f;
    assertEquals(
        angle + turn, Keep(state.native_repRotateSelected(turn)).native_getNthObjectRotation(6), 1e-5);
    double[] turns = new double[46];
    turns[6] = turn;
    assertEquals(angle + turn, Keep(fState.native_repRotateAll(turns)).native_getNthObjectRotation(6), 1e-5);

    JKaryoState flipped = Keep(state.native_repHorizontalFlip());
    assertEquals(List.of(6), Objects(flipped, flipped::native_getNthObjectIsFlipped));
    assertEquals(-1, Follow(state, 6, Keep(state.native_repDeleteSelected())));

    JKaryoState moved = Keep(state.native_repMicroMoveSelected(3, -7));
    moved = Keep(moved.native_repKarotypeLayoutConfigParam(JKaryoState.kShowLabels, 0));
    assertEquals(0, moved.native_getKaryotypeLayoutParam(JKaryoState.kShowLabels));
    assertEquals(List.of(3, -7),
        List.of(moved.native_getNthObjectMicroMoveX(6), moved.native_getNthObjectMicroMoveY(6)));

    // Only the vertical nudge enters the karyogram.
    Rectangle place = Keep(state.native_repKarotypeLayoutConfigParam(JKaryoState.kShowLabels, 0))
                          .native_getNthImageKaryLoc(6);
    place.translate(0, -7);
    assertEquals(
        List.of(place, place), List.of(moved.native_getNthImageKaryLoc(6), moved.native_karySelectionRect()));
    assertEquals(6, moved.native_getHitKaryObject(new Point(place.x, place.y + place.height / 2), false));
    assertEquals(0,
        Keep(moved.native_repKarotypeLayoutConfigParam(JKaryoState.kAlignByMethod, 2))
            .native_getNthObjectMicroMoveY(6));
  }

  @Test
  void AnAddedObjectIsAllThatItWasGiven() {
    var boundary = Keep(new JImgBoundList(Outline(2, 3, 14, 40)));
    JKaryoState state =
        Keep(fState.native_repAddObject(boundary, JKaryoState.kCluster, 5, 2, 0.25f, true, 4, -6, true));
    assertEquals(List.of(new Rectangle(2, 3, 12, 37), JKaryoState.kCluster, 5, 2, 0.25f, true, 4, -6, true),
        List.of(state.native_getNthMetaRectangle(46), state.native_getNthImageType(46),
            state.native_getNthObjectClass(46), state.native_getNthObjectRank(46),
            state.native_getNthObjectRotation(46), state.native_getNthIsSelected(46),
            state.native_getNthObjectMicroMoveX(46), state.native_getNthObjectMicroMoveY(46),
            state.native_getNthObjectIsFlipped(46)));
  }

  @Test
  void DrawnLinesCutTrimAndJoin() {
    Point at = OnMetaphase(fState, 0);
    Rectangle box = fState.native_getNthMetaRectangle(0);
    JImgPolygon across = box.width > box.height ? Polygon(at.x, at.y - 40, at.x, at.y + 40)
                                                : Polygon(at.x - 40, at.y, at.x + 40, at.y);
    assertEquals(46, Keep(Selecting(fState, 9).native_repCutCluster(across)).native_getNumSegObjects());
    assertEquals(47, Keep(fState.native_repCutCluster(across)).native_getNumSegObjects());

    JKaryoState halves = Keep(Selecting(fState, 0).native_repCutCluster(across));
    JKaryoState whole = Keep(halves.native_repJoinObjects(Outline(at.x - 4, at.y - 4, at.x + 4, at.y + 4)));
    assertEquals(box, whole.native_getNthMetaRectangle(45));
    assertTrue(
        Keep(whole.native_repMorphologySelected(JKaryoState.kDilate)).native_getNthMetaRectangle(45).width
        > box.width);

    Rectangle place = fState.native_getNthImageKaryLoc(0);
    JKaryoState trimmed = Keep(
        fState.native_repTrim(Outline(place.x - 1, place.y - 2, place.x + place.width + 1, place.y + 30)));
    assertEquals(place.height - 30, trimmed.native_getNthImageKaryLoc(Follow(fState, 0, trimmed)).height, 4);
  }

  @Test
  void AnOverlapCutIsKeptOrAbandoned() {
    JKaryoState state =
        Keep(Adding(fState, Outline(kBare.x, kBare.y, kBare.x + 20, kBare.y + 80), JKaryoState.kCluster)
                 .native_repStartCutOverlap());
    assertEquals(List.of(JKaryoState.kModalInactive, JKaryoState.kModalChosen),
        List.of(state.native_getNthImageModalType(0), state.native_getNthImageModalType(46)));

    JKaryoState cut =
        Keep(state.native_repCutOverlap(Outline(kBare.x - 5, kBare.y - 5, kBare.x + 25, kBare.y + 50), true));
    assertTrue(Each(cut, cut::native_getNthImageModalType).contains(JKaryoState.kModalCutPiece));
    assertEquals(47, Keep(cut.native_repAbandonCutOverlap()).native_getNumSegObjects());
    JKaryoState ended = Keep(cut.native_repEndCutOverlap());
    assertEquals(
        Collections.nCopies(48, JKaryoState.kModalNone), Each(ended, ended::native_getNthImageModalType));
  }

  @Test
  void ADropSwapsOneChromosomeAndInsertsSeveral() {
    Point target = OnKaryogram(fState, 9);
    JKaryoState one = Selecting(fState, 0);
    JKaryoState swapped = Keep(one.native_repEndDrag(target));
    assertEquals(List.of(List.of(5, 2), List.of(1, 1)), List.of(PlaceOf(0, swapped), PlaceOf(9, swapped)));
    assertEquals(List.of(Follow(fState, 0, swapped)), Selection(swapped));

    JKaryoState inserted = Keep(Selecting(fState, 0, 2).native_repEndDrag(target));
    assertEquals(List.of(List.of(5, 2), List.of(5, 4)), List.of(PlaceOf(0, inserted), PlaceOf(9, inserted)));
    assertEquals(List.of(5, 3), PlaceOf(9, Keep(one.native_repManualClassify(5, 2, false))));

    assertTrue(one.nativeEquals(Keep(one.native_repEndDrag(OnKaryogram(one, 0)))));
    AssertEngineFails("Null", () -> Keep(fState.native_repEndDrag(target)));

    // Nowhere: outside the rows, in the wide gap after class 3, and beyond the last class of the first row.
    Rectangle third = fState.native_getNthClassCentromereLine(3);
    int row = OnKaryogram(fState, 0).y;
    for (Point nowhere : List.of(new Point(-99, -99),
             new Point((third.x + third.width + fState.native_getNthClassCentromereLine(4).x) / 2, row),
             new Point(fState.native_getKarySize().width - 1, row))) {
      assertSame(one, one.native_repEndDrag(nowhere), nowhere::toString);
    }
  }

  @Test
  void ClassesComeFromTheHostAndGoAgain() {
    int[] classes = new int[46];
    Arrays.fill(classes, 7);
    classes[45] = 24;
    JKaryoState state = Keep(fState.native_repClassifyAll(classes));
    assertEquals(List.of(24, 1), PlaceOf(45, state));
    assertEquals(45, state.native_getNthObjectRank(44));
    assertEquals(List.of(0, 46), PlaceOf(45, Keep(state.native_repUnClassifyAll())));
  }

  @Test
  void MarkersAreNamedUntilNoneIsFree() {
    JKaryoState state = fState;
    for (int marker = 1; marker <= state.native_getNumMarkerClasses(); marker++) {
      state = Keep(Selecting(state, 45).native_repMarkerSelection("m" + marker));
    }
    assertEquals(List.of(-1, 1), PlaceOf(45, state));
    assertEquals("m6", state.native_getNthClassLabel(-6).text());
    assertEquals("der(9) \u00b5",
        Keep(state.native_repClassLabel(-2, "der(9) \u00b5")).native_getNthClassLabel(-2).text());

    JKaryoState full = Selecting(state, 45);
    assertEquals("All available marker boxes have been used",
        assertThrows(MarkerException.class, () -> full.native_repMarkerSelection("m7")).getMessage());
  }

  @Test
  void TheThresholdIsSetOrChosen() {
    int automatic = fState.native_getThresholdLevel();
    assertTrue(fState.native_getThresholdSensibleMin() < automatic
        && automatic < fState.native_getThresholdSensibleMax());
    JKaryoState set = Keep(fState.native_repReThreshold(300, false, 3));
    assertEquals(List.of(300, 3, 46),
        List.of(set.native_getThresholdLevel(), set.native_getSegmentationAggressionParameter(),
            set.native_getNumSegObjects()));
    assertEquals(0, Keep(set.native_repReThreshold(300, true, 3)).native_getNumSegObjects());
    JKaryoState chosen = Keep(set.native_repReThreshold(-1, false, 0));
    assertEquals(List.of(automatic, 3),
        List.of(chosen.native_getThresholdLevel(), chosen.native_getSegmentationAggressionParameter()));
    assertEquals(1, fState.native_getSegmentationAggressionParameter());
    // Within the range to offer, the noise falls into more pieces than a segmentation takes.
    assertTrue(fState.native_getThresholdSensibleMin() < 6);
    AssertEngineFails("ImageLib error 18", () -> fState.native_repReThreshold(6, true, 0));
    assertEquals(
        List.of(automatic, 46), List.of(fState.native_getThresholdLevel(), fState.native_getNumSegObjects()));
  }

  @Test
  void OnlyTheHighestAggressionSplitsClusters() {
    Point left = SyntheticSpread.CentreOf(0);
    Point right = SyntheticSpread.CentreOf(1);
    JKaryoState joined = Keep(
        Selecting(fState, 0, 1).native_repJoinObjects(Outline(left.x, left.y - 2, right.x, right.y + 2)));
    JKaryoState cluster = Keep(joined.native_repObjectTypeSelected(JKaryoState.kCluster));
    int most = JKaryoState.native_getMaxSegmentationAggression();
    assertEquals(5, most);
    assertEquals(45, Keep(cluster.native_repReThreshold(-1, false, most - 1)).native_getNumSegObjects());
    assertEquals(46, Keep(cluster.native_repReThreshold(-1, false, most)).native_getNumSegObjects());
  }

  @Test
  void AFilterChangesOnlyTheEnhancedPlane() {
    JKaryoState state = Keep(fState.native_repFilter(0, 3));
    assertEquals(
        List.of(0, 3), List.of(fState.native_getPlaneFilterIndex(0), state.native_getPlaneFilterIndex(0)));
    assertEquals(Keep(fState.native_getMetaphaseImage()), Keep(state.native_getMetaphaseImage()));
    short[] captured = new short[kSpread.getWidth()];
    short[] enhanced = captured.clone();
    Keep(new JImgRectangularImage(Keep(Keep(state.native_getMetaphaseImage()).Elem(0)))).GetPixels(captured);
    Keep(new JImgRectangularImage(Keep(Keep(state.native_getMetaphaseEnhancedCompoundImage()).Elem(0))))
        .GetPixels(enhanced);
    assertFalse(Arrays.equals(captured, enhanced));
  }

  @Test
  void AnEditWithNothingToActOnReturnsANewStateWithNothingChanged() {
    Map<String, UnaryOperator<JKaryoState>> edits = new LinkedHashMap<>();
    edits.put("turn", state -> state.native_repRotateSelected(0.3f));
    edits.put("turn none of all", state -> state.native_repRotateAll(new double[46]));
    edits.put("flip", JKaryoState::native_repHorizontalFlip);
    edits.put("nudge", state -> state.native_repMicroMoveSelected(2, 3));
    edits.put("delete", JKaryoState::native_repDeleteSelected);
    edits.put("erode", state -> state.native_repMorphologySelected(JKaryoState.kErode));
    edits.put("reshape unread", state -> state.native_repMorphologySelected(9));
    edits.put("retype", state -> state.native_repObjectTypeSelected(JKaryoState.kOther));
    edits.put("classify", state -> state.native_repManualClassify(3, 1, false));
    edits.put("start a cut", JKaryoState::native_repStartCutOverlap);
    edits.put("cut beside", state -> state.native_repCutCluster(Polygon(5, 5, 20, 5)));
    edits.put("trim beside", state -> state.native_repTrim(Polygon(-50, -50, -40, -50)));
    Point chromosome = SyntheticSpread.CentreOf(0);
    edits.put("cut no overlap",
        state
        -> state.native_repCutOverlap(
            Outline(chromosome.x - 5, chromosome.y - 5, chromosome.x + 5, chromosome.y + 5), true));
    edits.put("end no cut", JKaryoState::native_repEndCutOverlap);
    edits.put("abandon no cut", JKaryoState::native_repAbandonCutOverlap);
    for (var edit : edits.entrySet()) {
      JKaryoState after = Keep(edit.getValue().apply(fState));
      assertTrue(after != fState && after.nativeEquals(fState), edit.getKey());
    }
  }

  @Test
  void ATrimKeepsTheLargerPartAndMakesAnObjectOfTheRest() {
    JKaryoState all = Keep(fState.native_repSelectAll());
    Rectangle place = all.native_getNthImageKaryLoc(0);
    float angle = all.native_getNthObjectRotation(0);
    // What is cut off: a tip that is no chromosome, a piece that is one, and half, which turns the rest.
    for (int line : new int[] {8, 59, 89}) {
      JKaryoState trimmed = Keep(all.native_repTrim(
          Polygon(place.x - 3, place.y + line, place.x + place.width + 3, place.y + line)));
      int kept = Follow(all, 0, trimmed);
      List<Integer> pieces = Objects(trimmed, i -> Follow(trimmed, i, all) < 0);
      int piece = pieces.get(0);
      assertEquals(List.of(47, 1, 1),
          List.of(trimmed.native_getNumSegObjects(), trimmed.native_getNthObjectClass(kept),
              trimmed.native_getNthObjectRank(kept)));
      assertEquals(1, pieces.size());
      assertEquals(List.of(line < 20 ? JKaryoState.kOther : JKaryoState.kChromosome, 0, true),
          List.of(trimmed.native_getNthImageType(piece), trimmed.native_getNthObjectClass(piece),
              trimmed.native_getNthIsSelected(piece)),
          "line " + line);
      double turn = Math.abs(trimmed.native_getNthObjectRotation(kept) - angle);
      assertEquals(line == 89 ? Math.PI : 0, turn, 0.1, "line " + line);
    }
  }

  @Test
  void AJoinTakesOnlyTheSelectedObjectsThatItsAreaTouches() {
    Point left = SyntheticSpread.CentreOf(0);
    Point right = SyntheticSpread.CentreOf(1);
    int n = fState.native_getHitMetaObject(left);
    int m = fState.native_getHitMetaObject(right);
    // An open triangle over both, taken as closed; only the selected one joins it.
    JImgPolygon triangle = Polygon(left.x, left.y - 2, right.x, right.y - 2, right.x, right.y + 2);
    JKaryoState joined = Keep(Selecting(fState, n).native_repJoinObjects(triangle));
    assertEquals(List.of(46, 45, m),
        List.of(joined.native_getNumSegObjects(), Follow(fState, n, joined), Follow(fState, m, joined)));
    assertTrue(joined.native_getNthMetaRectangle(45).contains(right.x - 1, right.y));

    JKaryoState alone =
        Keep(fState.native_repJoinObjects(Outline(kBare.x, kBare.y, kBare.x + 9, kBare.y + 30)));
    assertEquals(List.of(47, List.of(46)), List.of(alone.native_getNumSegObjects(), Selection(alone)));
    for (JImgPolygon refused : List.of(Polygon(5, 5, 30, 5, 60, 5), Outline(-5, 5, 30, 30))) {
      AssertEngineFails("Assertion failed in KaryoLib", () -> fState.native_repJoinObjects(refused));
    }
  }

  @Test
  void AnAnalysisIsRebuiltFromWhatAHostStores() {
    JKaryoState edited =
        Keep(Keep(Keep(Selecting(fState, 4).native_repManualClassify(9, 1, false)).native_repHorizontalFlip())
                 .native_repMicroMoveSelected(5, -3));
    JKaryoState rebuilt = Rebuilt(edited, edited::native_getNthIsSelected);
    List<BiFunction<JKaryoState, Integer, Object>> queries = List.of(JKaryoState::native_getNthImageKaryLoc,
        JKaryoState::native_getNthMetaRectangle, JKaryoState::native_getNthObjectClass,
        JKaryoState::native_getNthObjectRank, JKaryoState::native_getNthObjectRotation,
        JKaryoState::native_getNthIsSelected, JKaryoState::native_getNthObjectIsFlipped,
        JKaryoState::native_getNthObjectMicroMoveX, JKaryoState::native_getNthObjectMicroMoveY,
        (state, n) -> state.native_getNthObjectFeature(n, "DPWDD1", false));
    JKaryoState saved = edited;
    JKaryoState made = rebuilt;
    for (var query : queries) {
      assertEquals(Each(saved, n -> query.apply(saved, n)), Each(made, n -> query.apply(made, n)));
    }
    assertEquals(List.of(true, 5),
        List.of(saved.native_getNthObjectIsFlipped(Follow(fState, 4, saved)),
            saved.native_getNthObjectMicroMoveX(Follow(fState, 4, saved))));
    assertFalse(Each(made, made::native_getNthObjectTokenInt).contains(saved.native_getNthObjectTokenInt(0)));
  }

  @Test
  void ARebuiltAnalysisKeepsTheClassesSetByHandOnceTheyAreLockedAgain() {
    // A marker chromosome, nudged, and a chromosome moved into class 9 by hand, which stays selected.
    JKaryoState marked =
        Keep(Keep(Selecting(fState, 0).native_repMarkerSelection("mar")).native_repMicroMoveSelected(2, 3));
    JKaryoState saved =
        Keep(Selecting(marked, Follow(fState, 10, marked)).native_repManualClassify(9, 1, false));
    List<Integer> byHand = List.of(Follow(fState, 0, saved), Follow(fState, 10, saved));
    List<Integer> selection = Selection(saved);

    // Every object is added unselected; each class set by hand is locked again, and the selection set last.
    JKaryoState rebuilt = Rebuilt(saved, n -> false);
    JKaryoState unlocked = rebuilt;
    for (int n : byHand) {
      Point middle = OnKaryogram(rebuilt, n);
      rebuilt = Keep(Keep(rebuilt.native_repSelectByKaryPoint(middle.x, middle.y, false, false))
                         .native_repManualClassify(
                             saved.native_getNthObjectClass(n), saved.native_getNthObjectRank(n), false));
    }
    rebuilt = Selecting(rebuilt, selection.stream().mapToInt(Integer::intValue).toArray());
    assertEquals(Stored(saved), Stored(rebuilt));

    JKaryoState bySize = Keep(saved.native_repClassifyBySize());
    assertEquals(List.of(-1, 9), ClassesOf(saved, byHand, bySize));
    assertEquals(Stored(bySize), Stored(Keep(rebuilt.native_repClassifyBySize())));
    // Without the locks the same classification undoes what the user did.
    JKaryoState unlockedBySize = Keep(unlocked.native_repClassifyBySize());
    assertEquals(List.of(1, 6), ClassesOf(unlocked, byHand, unlockedBySize));
  }

  /** The classes that objects of an earlier state have in a later one. */
  private static List<Integer> ClassesOf(JKaryoState earlier, List<Integer> objects, JKaryoState later) {
    return objects.stream().map(n -> later.native_getNthObjectClass(Follow(earlier, n, later))).toList();
  }

  @Test
  void TheLevelAndTheAggressionAreKeptAsGivenAndARankIsClampedToTheClass() {
    for (int aggression : new int[] {-3, 7}) {
      JKaryoState set = Keep(fState.native_repReThreshold(50, false, aggression));
      assertEquals(List.of(50, aggression),
          List.of(set.native_getThresholdLevel(), set.native_getSegmentationAggressionParameter()));
    }
    JKaryoState one = Selecting(fState, 0);
    for (int[] rankAndPlace : new int[][] {{-5, 1}, {0, 1}, {2, 2}, {99, 3}}) {
      assertEquals(List.of(5, rankAndPlace[1]),
          PlaceOf(0, Keep(one.native_repManualClassify(5, rankAndPlace[0], false))),
          "rank " + rankAndPlace[0]);
    }
  }
}
