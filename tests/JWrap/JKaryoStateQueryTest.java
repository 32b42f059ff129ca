package karyo;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertTrue;

import example.Planes;
import example.SyntheticSpread;
import java.awt.Point;
import java.awt.Rectangle;
import java.awt.geom.Point2D;
import java.awt.image.BufferedImage;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.Collections;
import java.util.List;
import java.util.stream.IntStream;
import org.junit.jupiter.api.Test;

/** What a state tells of its objects, its images and its karyogram. */
final class JKaryoStateQueryTest extends SpreadFixture {
  /** The fluors that paint classes 1 to 8 in the built-in probe table. */
  private static final int[] kFluors = {
      0b01000, 0b10000, 0b00010, 0b10100, 0b01001, 0b00100, 0b00001, 0b10001};

  private final JKaryoState fState = Classified();

  private static Rectangle Bounds(JImgPolygon polygon) {
    var bounds = new Rectangle(0, 0, -1, -1);
    for (int i = 0; i < polygon.NumPoints(); i++) {
      Point2D vertex = polygon.GetPoint2D(i);
      bounds.add((int) vertex.getX(), (int) vertex.getY());
    }
    return bounds;
  }

  private static int PixelAt(JImgRectangularImage image, int x, int y) {
    int[] pixels = new int[(image.XMax() + 1) * (image.YMax() + 1)];
    image.GetPixels(pixels);
    return pixels[y * (image.XMax() + 1) + x];
  }

  private JImgRectangularImage FirstPlane(JImgCompoundArray planes) {
    return Keep(new JImgRectangularImage(Keep(Keep(planes).Elem(0))));
  }

  @Test
  void TheExampleSpreadIsKaryotypedRightlyInEitherSense() {
    JKaryoState bright = Keep(Segmented(JKaryoState.kBrightBackground, List.of(SyntheticSpread.Draw(true)))
                                  .native_repClassifyBySize());
    assertEquals(JKaryoState.kBrightBackground, bright.native_getAnalysisImageSense());
    for (JKaryoState state : List.of(fState, bright)) {
      assertEquals(SyntheticSpread.kNumChromosomes, state.native_getNumSegObjects());
      for (int i = 0; i < SyntheticSpread.kNumChromosomes; i++) {
        int n = state.native_getHitMetaObject(SyntheticSpread.CentreOf(i));
        assertEquals(List.of(JKaryoState.kChromosome, SyntheticSpread.ClassOf(i), n % 2 + 1),
            List.of(state.native_getNthImageType(n), state.native_getNthObjectClass(n),
                state.native_getNthObjectRank(n)));
      }
      assertEquals(-1, state.native_getHitMetaObject(kBare));
    }
  }

  @Test
  void StatesAreEqualOnlyWhenTheyAreTheSame() {
    assertTrue(fState.nativeEquals(Keep(fState.native_repSelectNone())));
    assertFalse(fState.nativeEquals(Keep(fState.native_repSelectAll())));
  }

  @Test
  void OutlinesAndImagesAgreeWithTheirBoxesAndOutliveTheState() {
    Rectangle onMetaphase = fState.native_getNthMetaRectangle(5);
    var upright = new Rectangle(fState.native_getNthImageKaryLoc(5).getSize());
    JImgBoundList boundary = Keep(fState.native_getNthMetaBoundary(5));
    JImgPolygon hull = Keep(fState.native_getNthMetaConvHull(5));
    JImgPolygon outline = Keep(fState.native_getNthUprightBoundary(5));
    JImgRectangularImage image = FirstPlane(fState.native_getNthUprightCompoundImage(5));
    assertEquals(boundary, Keep(fState.native_getNthMetaBoundary(5)));
    fState.close();

    assertEquals(onMetaphase, Bounds(Keep(boundary.GetPolygon(0))));
    assertEquals(onMetaphase, Bounds(hull));
    assertEquals(upright, Bounds(outline));
    assertEquals(upright, new Rectangle(image.XMin(), image.YMin(), image.XMax(), image.YMax()));
    assertTrue(upright.height > 4 * upright.width);
  }

  @Test
  void AHoleCutIntoAReturnedBoundaryNeverReachesTheState() {
    JImgBoundList boundary = Keep(fState.native_getNthMetaBoundary(5));
    boundary.AddHole(Outline(0, 0, 9, 9));
    assertEquals(List.of(2, 1),
        List.of(boundary.NumPolygons(), Keep(fState.native_getNthMetaBoundary(5)).NumPolygons()));
  }

  @Test
  void FeaturesAreNormalisedAndReadFromEitherEnd() {
    assertTrue(fState.native_getNthObjectFeature(0, "AREA", false) > 1.5);
    var names = new ArrayList<>(List.of("AREA", "CVHP", "NSSD"));
    for (String family : List.of("DPWDD", "MPWDD", "DDWDD")) {
      for (int order = 1; order <= 6; order++) {
        names.add(family + order);
      }
    }
    for (String name : names) {
      double[] values = Each(fState, n -> fState.native_getNthObjectFeature(n, name, false))
                            .stream()
                            .mapToDouble(Double::doubleValue)
                            .toArray();
      boolean odd = name.matches(".*[135]");
      if (name.equals("NSSD") || name.matches(".*[246]")) {
        double mean = Arrays.stream(values).average().orElseThrow();
        double squares = Arrays.stream(values).map(value -> (value - mean) * (value - mean)).sum();
        assertEquals(0, mean, 1e-9, name);
        assertEquals(1, Math.sqrt(squares / (values.length - 1)), 1e-9, name);
      } else {
        double[] magnitudes = Arrays.stream(values).map(Math::abs).sorted().toArray();
        assertEquals(1, magnitudes[values.length / 2], 1e-12, name);
      }
      double reversed = fState.native_getNthObjectFeature(7, name, true);
      assertEquals(odd ? -values[7] : values[7], reversed, 1e-9, name);
    }
    for (String unknown : List.of("area", "DPWDD7", "WDD1")) {
      AssertEngineFails("Feature not known", () -> fState.native_getNthObjectFeature(0, unknown, false));
    }
  }

  @Test
  void UprightImagesHaveTheBackgroundOfTheirSense() {
    JKaryoState bright = Segmented(JKaryoState.kBrightBackground, List.of(SyntheticSpread.Draw(true)));
    for (JKaryoState state : List.of(fState, bright)) {
      int background = state == bright ? 255 : 0;
      for (int filter : new int[] {0, 3}) {
        JKaryoState filtered = Keep(state.native_repFilter(0, filter));
        JImgRectangularImage image = FirstPlane(filtered.native_getNthUprightCompoundImage(4));
        Rectangle place = filtered.native_getNthImageKaryLoc(4);
        assertEquals(List.of(background, background),
            List.of(PixelAt(image, 0, 0), PixelAt(image, place.width, place.height)));
        assertTrue(PixelAt(image, place.width / 2, place.height / 2) != background);
      }
    }
  }

  @Test
  void TheCursorReadsThePixelUnderIt() {
    Point point = OnMetaphase(fState, 3);
    int captured = kSpread.getRaster().getSample(point.x, point.y, 0);
    assertArrayEquals(new int[] {captured}, fState.native_getCursorOverMeta(point));
    assertEquals(captured, PixelAt(FirstPlane(fState.native_getMetaphaseImage()), point.x, point.y));
    assertArrayEquals(new int[] {-1}, fState.native_getCursorOverMeta(new Point(-1, 0)));
    assertEquals(-1, fState.native_getMFISHCursorOverMeta(point));

    Rectangle place = fState.native_getNthImageKaryLoc(3);
    int shown =
        PixelAt(FirstPlane(fState.native_getNthUprightCompoundImage(3)), place.width / 2, place.height / 2);
    assertArrayEquals(new int[] {shown}, fState.native_getCursorOverKary(Middle(place)));
    assertArrayEquals(new int[] {-1}, fState.native_getCursorOverKary(place.getLocation()));
    assertEquals(3, fState.native_getHitKaryObject(place.getLocation(), false));
    assertEquals(-1, fState.native_getHitKaryObject(place.getLocation(), true));
  }

  @Test
  void AClassHasItsIdeogramLeftItsLabelBelowAndItsLineAcross() {
    assertEquals(List.of(24, 6), List.of(fState.native_getNumClasses(), fState.native_getNumMarkerClasses()));
    Rectangle pair = fState.native_getNthImageKaryLoc(2).union(fState.native_getNthImageKaryLoc(3));
    IdeogramInfo ideogram = fState.native_getNthClassIdeogram(2);
    assertEquals(new IdeogramInfo(pair.x - 15, ideogram.y(), 12, 135), ideogram);
    LabelInfo label = fState.native_getNthClassLabel(2);
    assertEquals(" 2", label.text());
    assertTrue(label.y() > pair.getMaxY() && label.x() > ideogram.x() && label.x() < pair.getMaxX());
    Rectangle line = fState.native_getNthClassCentromereLine(2);
    assertTrue(line.height == 0 && pair.contains(Middle(line)));
    assertEquals(798, fState.native_getKarySize().width);
  }

  @Test
  void LabelsOfTheFirstNineClassesBeginWithASpace() {
    assertEquals(List.of("UN", " 1", " 9", "10", "22", "X", "Y", ""),
        IntStream.of(0, 1, 9, 10, 22, 23, 24, -1)
            .mapToObj(c -> fState.native_getNthClassLabel(c).text())
            .toList());
  }

  @Test
  void TheSelectionHasABoxAndADropZone() {
    assertEquals(
        new Rectangle(Integer.MAX_VALUE, Integer.MAX_VALUE, 1, 1), fState.native_karySelectionRect());
    JKaryoState one = Selecting(fState, 2);
    JKaryoState two = Selecting(fState, 2, 20);
    assertEquals(fState.native_getNthImageKaryLoc(2).union(fState.native_getNthImageKaryLoc(20)),
        two.native_karySelectionRect());

    Point target = OnKaryogram(fState, 4);
    assertTrue(one.native_karyDropZoneIndicator(target).contains(target));
    assertTrue(two.native_karyDropZoneIndicator(target).getMaxX() < target.x);
    assertEquals(new Rectangle(), one.native_karyDropZoneIndicator(OnKaryogram(one, 2)));
    assertEquals(new Rectangle(), one.native_karyDropZoneIndicator(new Point(-99, -99)));
  }

  /** The first two rows of the spread, as five fluor planes and the counterstain. */
  private static List<BufferedImage> Painted() {
    return Painted(0, 0);
  }

  /** The same, with each fluor's pixels shifted by dx, dy against the counterstain's. */
  private static List<BufferedImage> Painted(int dx, int dy) {
    BufferedImage counterstain = kSpread.getSubimage(0, 0, kSpread.getWidth(), 2 * SyntheticSpread.kCell);
    var planes = new ArrayList<BufferedImage>();
    for (int fluor = 4; fluor >= 0; fluor--) {
      var plane =
          new BufferedImage(counterstain.getWidth(), counterstain.getHeight(), BufferedImage.TYPE_BYTE_GRAY);
      for (int i = 0; i < 2 * kFluors.length; i++) {
        int divisor = (kFluors[i / 2] >> fluor & 1) == 1 ? 1 : 8;
        int side = SyntheticSpread.kCell;
        Point corner = SyntheticSpread.CentreOf(i);
        corner.translate(-side / 2, -side / 2);
        int[] cell = counterstain.getRaster().getSamples(corner.x, corner.y, side, side, 0, (int[]) null);
        int[] painted = new int[cell.length];
        for (int pixel = 0; pixel < cell.length; pixel++) {
          int x = pixel % side - dx;
          int y = pixel / side - dy;
          painted[pixel] = x < 0 || y < 0 || x >= side || y >= side ? 0 : cell[y * side + x] / divisor;
        }
        plane.getRaster().setSamples(corner.x, corner.y, side, side, 0, painted);
      }
      planes.add(plane);
    }
    planes.add(counterstain);
    return planes;
  }

  /** How many planes an analysis is given, in which sense and with which table, and the counterstain. */
  private record Meanings(int planes, int sense, String table, int counterstain) {}

  @Test
  void SixPlanesHaveTheCounterstainLastOnlyWithTheBuiltInTable() {
    BufferedImage stained = kSpread.getSubimage(0, 0, kSpread.getWidth(), 2 * SyntheticSpread.kCell);
    var blank = new BufferedImage(stained.getWidth(), stained.getHeight(), BufferedImage.TYPE_BYTE_GRAY);
    String fiveFluors = "5 2 24 Two\n0 None 00000 0\n1 All 11111 1\n2 First 10000 2\n";
    int dark = JKaryoState.kDarkBackground;
    for (Meanings meanings : List.of(new Meanings(6, dark, null, 5),
             new Meanings(6, dark, "4 1 15 Four\n0 None 0000 0\n1 A 1000 1\n", 5),
             new Meanings(6, dark, fiveFluors, 0), new Meanings(3, dark, null, 0),
             new Meanings(7, dark, null, 0), new Meanings(6, JKaryoState.kDarkBackgroundNoMFISH, null, 0))) {
      for (int plane : new int[] {0, meanings.planes() - 1}) {
        var pictures = new ArrayList<>(Collections.nCopies(meanings.planes(), blank));
        pictures.set(plane, stained);
        JKaryoState state = Keep(Keep(
            JKaryoState.native_newFromImage(Keep(Planes.Of(pictures)), meanings.sense(), 0, meanings.table()))
                                     .native_repReThreshold(-1, true, 1));
        assertEquals(plane == meanings.counterstain(), state.native_getNumSegObjects() == 16,
            meanings + " with the stain on plane " + plane);
      }
    }
  }

  @Test
  void MFISHCodesThePixelsAndClassifiesByThem() {
    JKaryoState coded = Keep(Segmented(JKaryoState.kDarkBackground, Painted())
                                 .native_repMFISHPixels(JKaryoState.kMFISHBiggestGap));
    JKaryoState state = Keep(coded.native_repClassifyByMFISHMajority());
    assertEquals(new Rectangle(kSpread.getWidth() - 1, 2 * SyntheticSpread.kCell - 1),
        state.native_counterstainPlane());
    JImgRectangularImage coding = Keep(state.native_getMFISHMetaphaseImage());
    for (int i = 0; i < 2 * kFluors.length; i++) {
      Point point = SyntheticSpread.CentreOf(i);
      int n = state.native_getHitMetaObject(point);
      Rectangle place = state.native_getNthImageKaryLoc(n);
      assertEquals(Collections.nCopies(5, SyntheticSpread.ClassOf(i)),
          List.of(state.native_getNthObjectClass(n), state.native_getMFISHCursorOverMeta(point),
              PixelAt(coding, point.x, point.y), state.native_getMFISHCursorOverKary(Middle(place)),
              PixelAt(Keep(state.native_getNthUprightMFISHImage(n)), place.width / 2, place.height / 2)));
      assertEquals(-1, state.native_getMFISHCursorOverKary(place.getLocation()));
    }

    // With the fluors in reverse, the first chromosome shows the code that this table calls probe 2.
    String code =
        new StringBuilder(Integer.toBinaryString(32 + kFluors[0]).substring(1)).reverse().toString();
    state = Keep(state.native_repMFISHProtocolTable(
        "5 2 24 Two\n0 None 00000 0\n1 All 11111 1\n2 First " + code + " 2\n"));
    state = Keep(state.native_repPlaneMeanings(5, new int[] {4, 3, 2, 1, 0}));
    state = Keep(state.native_repMFISHPixels(JKaryoState.kMFISHBiggestGap));
    assertEquals(2, state.native_getMFISHCursorOverMeta(SyntheticSpread.CentreOf(0)));
  }

  @Test
  void ARebuiltAnalysisIsCodedOnlyByAMethodSetAfterItsObjects() {
    JKaryoState coded = Keep(Segmented(JKaryoState.kDarkBackground, Painted())
                                 .native_repMFISHPixels(JKaryoState.kMFISHBiggestGap));
    Point first = SyntheticSpread.CentreOf(0);
    for (boolean methodFirst : new boolean[] {true, false}) {
      JKaryoState rebuilt = Keep(Keep(
          JKaryoState.native_newFromImage(Keep(Planes.Of(Painted())), JKaryoState.kDarkBackground, 0, null))
                                     .native_repReThreshold(coded.native_getThresholdLevel(), false, 1));
      if (methodFirst) {
        rebuilt = Keep(rebuilt.native_repMFISHPixels(JKaryoState.kMFISHBiggestGap));
      }
      for (int n = 0; n < coded.native_getNumSegObjects(); n++) {
        rebuilt = Keep(rebuilt.native_repAddObject(Keep(coded.native_getNthMetaBoundary(n)),
            coded.native_getNthImageType(n), 0, 0, 0, false, 0, 0, false));
      }
      if (!methodFirst) {
        rebuilt = Keep(rebuilt.native_repMFISHPixels(JKaryoState.kMFISHBiggestGap));
      }
      assertEquals(methodFirst ? 0 : coded.native_getMFISHCursorOverMeta(first),
          rebuilt.native_getMFISHCursorOverMeta(first), methodFirst ? "method first" : "method last");
    }
    assertEquals(SyntheticSpread.ClassOf(0), coded.native_getMFISHCursorOverMeta(first));
  }

  @Test
  void UprightImagesAreMirroredWithTheObjectAndIgnoreTheHorizontalNudge() {
    JKaryoState one = Selecting(fState, 4);
    JKaryoState flipped = Keep(one.native_repHorizontalFlip());
    JKaryoState nudged = Keep(one.native_repMicroMoveSelected(7, 0));
    Rectangle place = one.native_getNthImageKaryLoc(4);
    assertEquals(List.of(place, place),
        List.of(flipped.native_getNthImageKaryLoc(4), nudged.native_getNthImageKaryLoc(4)));
    JImgRectangularImage upright = FirstPlane(one.native_getNthUprightCompoundImage(4));
    JImgRectangularImage mirrored = FirstPlane(flipped.native_getNthUprightCompoundImage(4));
    JImgRectangularImage moved = FirstPlane(nudged.native_getNthUprightCompoundImage(4));
    int unlike = 0;
    for (int y = 0; y <= place.height; y++) {
      for (int x = 0; x <= place.width; x++) {
        assertEquals(PixelAt(upright, x, y), PixelAt(mirrored, place.width - x, y));
        assertEquals(PixelAt(upright, x, y), PixelAt(moved, x, y));
        unlike += PixelAt(upright, x, y) == PixelAt(mirrored, x, y) ? 0 : 1;
      }
    }
    assertTrue(unlike > 0);
  }

  @Test
  void OnlyChromosomesHaveAPlaceOnTheKaryogramButEveryObjectHasItsImages() {
    JKaryoState state = Keep(fState.native_repAddObject(
        Keep(new JImgBoundList(Outline(2, 3, 14, 40))), JKaryoState.kCluster, 0, 0, 0, true, 0, 0, false));
    assertEquals(
        new Rectangle(0, 0, 12, 37), new Rectangle(Bounds(Keep(state.native_getNthUprightBoundary(46)))));
    assertEquals(1, Keep(state.native_getNthUprightCompoundImage(46)).Size());
    assertTrue(state.native_getNthObjectFeature(46, "AREA", false) > 0);
    AssertEngineFails(
        "<segobj->Type() == KaryoSegObject::kChromosome>", () -> state.native_getNthImageKaryLoc(46));
    assertEquals(new Rectangle(Integer.MAX_VALUE, Integer.MAX_VALUE, 1, 1), state.native_karySelectionRect());
  }

  @Test
  void TokensAreUniqueAcrossEveryAnalysisOfTheProcess() {
    List<Integer> tokens = Each(fState, fState::native_getNthObjectTokenInt);
    JKaryoState again = Classified();
    List<Integer> later = Each(again, again::native_getNthObjectTokenInt);
    assertTrue(later.stream().noneMatch(tokens::contains), () -> tokens + " and " + later);
  }

  @Test
  void InMFISHModeTheMetaphaseIsTheFrameOfTheCapturedCounterstain() {
    List<JImgRectangularImage> codings = new ArrayList<>();
    for (Point shift : List.of(new Point(), new Point(6, 4))) {
      JKaryoState state = Keep(Segmented(JKaryoState.kDarkBackground, Painted(shift.x, shift.y))
                                   .native_repMFISHPixels(JKaryoState.kMFISHBiggestGap));
      assertEquals(new Rectangle(shift.x, shift.y, kSpread.getWidth() - 1, 2 * SyntheticSpread.kCell - 1),
          state.native_counterstainPlane());
      codings.add(Keep(state.native_getMFISHMetaphaseImage()));
    }
    int[] aligned = new int[kSpread.getWidth() * 2 * SyntheticSpread.kCell];
    int[] shifted = aligned.clone();
    codings.get(0).GetPixels(aligned);
    codings.get(1).GetPixels(shifted);
    assertTrue(Arrays.stream(aligned).filter(probe -> probe != 0).count() > 40000);
    assertArrayEquals(aligned, shifted);

    JKaryoState bright = Captured(JKaryoState.kBrightBackground, List.of(SyntheticSpread.Draw(true)));
    AssertEngineFails("background-high image", bright::native_counterstainPlane);
  }
}
