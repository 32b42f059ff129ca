package karyo;

import static org.junit.jupiter.api.Assertions.assertArrayEquals;
import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertFalse;
import static org.junit.jupiter.api.Assertions.assertNotEquals;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.awt.geom.Point2D;
import java.lang.reflect.Array;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.Arrays;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;
import java.util.stream.Stream;
import org.junit.jupiter.api.Test;

/** Images, compound arrays, polygons and boundary lists. */
final class JImgWrapperTest extends Fixture {
  private final JImgRectangularImage fBytes =
      Keep(new JImgRectangularImage(3, 2, JImgRectangularImage.kUnsignedByte));
  private final JImgRectangularImage fShorts =
      Keep(new JImgRectangularImage(3, 1, JImgRectangularImage.kShort));

  /** An analysis of a blank 40 x 30 plane, with one added object over columns 2 to 20 and lines 3 to 25. */
  private JKaryoState WithOneObject() {
    var array = Keep(new JImgCompoundArray(1, JImgObject.k2DDomainObject));
    array.SetElem(0, Keep(new JImgRectangularImage(40, 30, JImgRectangularImage.kShort)));
    JKaryoState blank = Keep(JKaryoState.native_newFromImage(array, JKaryoState.kDarkBackground, 0, null));
    var boundary = Keep(new JImgBoundList(Outline(2, 3, 20, 25)));
    return Keep(blank.native_repAddObject(boundary, JKaryoState.kChromosome, 1, 0, 0, false, 0, 0, false));
  }

  /** The first pixels as read through each of the three array types. */
  private static String Read(JImgRectangularImage image, int count) {
    byte[] bytes = new byte[count];
    short[] shorts = new short[count];
    int[] ints = new int[count];
    assertEquals(0, image.GetPixels(bytes) | image.GetPixels(shorts) | image.GetPixels(ints));
    return Arrays.toString(bytes) + Arrays.toString(shorts) + Arrays.toString(ints);
  }

  @Test
  void ANewImageIsZeroAtTheOrigin() {
    assertEquals(List.of(0, 2, 0, 1, JImgObject.k2DDomainObject),
        List.of(fBytes.XMin(), fBytes.XMax(), fBytes.YMin(), fBytes.YMax(), fBytes.Type()));
    int[] pixels = {9, 9, 9, 9};
    fShorts.GetPixels(pixels);
    assertArrayEquals(new int[] {0, 0, 0, 9}, pixels);
    AssertImageFails("", () -> new JImgRectangularImage(0, 1, JImgRectangularImage.kShort));
    AssertImageFails("", () -> new JImgRectangularImage(1, 1, 6));
  }

  @Test
  void UnsignedBytesWidenWithoutASignAndWiderValuesKeepTheirLowBits() {
    assertEquals(0, fBytes.SetPixels(new byte[] {(byte) 200, 7, 0, 0, 0, 0, 1, 1, 1}));
    assertEquals("[-56, 7][200, 7][200, 7]", Read(fBytes, 2));
    fShorts.SetPixels(new int[] {70000, -5, 1, 1});
    fShorts.SetPixels(new short[0]);
    assertEquals("[112, -5, 1][4464, -5, 1][4464, -5, 1]", Read(fShorts, 3));
    fShorts.SetPixels(new short[] {300});
    assertEquals("[44, -5][300, -5][300, -5]", Read(fShorts, 2));
  }

  @Test
  void PixelsOfAnotherSizeAreRefusedAndNothingIsWritten() {
    String refusal = "assert <false> failed in KaryoLib in JImgWrap/JImgRectangularImage at line ";
    var floats = Keep(new JImgRectangularImage(1, 1, JImgRectangularImage.kFloat));
    AssertImageFails(refusal, () -> fBytes.SetPixels(new short[] {1}));
    AssertImageFails(refusal, () -> fBytes.SetPixels(new int[] {1}));
    AssertImageFails(refusal, () -> fShorts.SetPixels(new byte[] {1}));
    AssertImageFails(refusal, () -> floats.SetPixels(new int[] {1}));
    AssertImageFails(refusal, () -> floats.GetPixels(new short[1]));
    assertEquals("[0][0][0][0][0][0]", Read(fBytes, 1) + Read(fShorts, 1));
  }

  @Test
  void ACompoundArraySharesItsElements() {
    var array = Keep(new JImgCompoundArray(3, JImgObject.k2DDomainObject));
    array.SetElem(1, fShorts);
    fShorts.SetPixels(new short[] {42});
    fShorts.close();
    assertEquals("[42][42][42]", Read(Keep(new JImgRectangularImage(Keep(array.Elem(1)))), 1));
    assertEquals(3, array.Size());
    AssertImageFails("Null", Keep(array.Elem(0))::Type);
    AssertImageFails("", () -> array.Elem(3));
    AssertImageFails("", () -> array.SetElem(-1, fBytes));
    AssertImageFails("", () -> new JImgCompoundArray(-1, JImgObject.k2DDomainObject));
  }

  @Test
  void AnArrayIsRefusedForATypeThatNoImageObjectHas() {
    for (int type : new int[] {0, 5, 77, 161, -1}) {
      AssertImageFails("No image object has the type " + type, () -> new JImgCompoundArray(1, type));
    }
    var polygons = Keep(new JImgCompoundArray(1, 10));
    AssertImageFails("", () -> polygons.SetElem(0, fShorts));
    assertEquals(2, Keep(new JImgCompoundArray(2, 160)).Size());
  }

  @Test
  void WrappersAreEqualWhenTheyHoldTheSameRecord() {
    var array = Keep(new JImgCompoundArray(1, JImgObject.k2DDomainObject));
    array.SetElem(0, fShorts);
    JKaryoState state = Keep(JKaryoState.native_newFromImage(array, 0, 0, null));
    JImgCompoundArray shared = Keep(state.native_getMetaphaseImage());
    JImgCompoundArray again = Keep(state.native_getMetaphaseImage());
    assertTrue(again.equals(shared) && again.hashCode() == shared.hashCode());
    assertNotEquals(array, shared);

    JImgPolygon outline = Outline(0, 0, 5, 5);
    var boundary = Keep(new JImgBoundList(outline));
    var other = Keep(new JImgBoundList(outline));
    assertTrue(
        boundary.equals(boundary) && !boundary.equals(other) && boundary.hashCode() != other.hashCode());

    // A closed wrapper equals only itself, and neither method throws.
    var copy = Keep(new JImgBoundList(Keep(boundary.GetPolygon(0))));
    shared.close();
    other.close();
    for (JPeer closed : List.<JPeer>of(shared, other)) {
      closed.hashCode();
      assertTrue(closed.equals(closed));
    }
    assertFalse(
        array.equals(shared) || shared.equals(array) || boundary.equals(other) || other.equals(boundary));
    assertFalse(boundary.equals(null) || array.equals(boundary) || copy.equals(other));
  }

  @Test
  void AClosedWrapperKeepsItsHashAndIsStillFoundInAHashSet() {
    JKaryoState state = WithOneObject();
    JImgBoundList boundary = Keep(state.native_getNthMetaBoundary(0));
    JImgBoundList same = Keep(state.native_getNthMetaBoundary(0));
    JImgCompoundArray planes = Keep(state.native_getMetaphaseImage());
    JImgCompoundArray samePlanes = Keep(state.native_getMetaphaseImage());
    assertTrue(boundary.equals(same) && boundary.hashCode() == same.hashCode());
    assertTrue(planes.equals(samePlanes) && planes.hashCode() == samePlanes.hashCode());

    // The boundary is shared with the analysis, so that a hole goes into a copy of its own.
    int hash = boundary.hashCode();
    boundary.AddHole(Outline(5, 6, 9, 10));
    assertTrue(hash == boundary.hashCode() && !boundary.equals(same));
    assertEquals(List.of(2, 1), List.of(boundary.NumPolygons(), same.NumPolygons()));

    Set<JPeer> set = new HashSet<>(List.of(boundary, same, planes));
    Map<JPeer, String> map = new HashMap<>(Map.of(boundary, "boundary", planes, "planes"));
    boundary.close();
    planes.close();
    assertEquals(hash, boundary.hashCode());
    assertTrue(set.contains(boundary) && set.contains(planes) && !set.contains(samePlanes));
    assertTrue(set.remove(boundary) && set.remove(planes));
    assertEquals(Set.of(same), set);
    assertEquals(List.of("boundary", "planes"), List.of(map.get(boundary), map.remove(planes)));
    assertEquals(Set.of(boundary), map.keySet());
  }

  @Test
  void APolygonKeepsColumnsAndLinesApart() {
    assertEquals(new Point2D.Float(1.5f, -2), Polygon(0, 0, 1.5f, -2).GetPoint2D(1));
    var path = Keep(new JImgPolygon(10, 20, "1123"));
    assertEquals(List.of(5, new Point2D.Float(13, 22), "1123"),
        List.of(path.NumPoints(), path.GetPoint2D(4), path.ChainCodeString()));
    AssertImageFails("", () -> path.GetPoint2D(5));
    AssertImageFails("", () -> path.SetPoint(0, 1, 1));
    AssertImageFails("Invalid chaincode", () -> new JImgPolygon(0, 0, "19"));
  }

  @Test
  void SizesThatNoHostCanMeanAreRefusedAtOnce() {
    AssertImageFails("<numPoints <= kImgMaxOutlineSteps>", () -> new JImgPolygon(Integer.MAX_VALUE));
    AssertImageFails("<numPoints <= kImgMaxOutlineSteps>", () -> new JImgPolygon((1 << 24) + 1));
    assertEquals(1 << 24, Keep(new JImgPolygon(1 << 24)).NumPoints());
    AssertImageFails(
        "<chainCode.size() < kImgMaxOutlineSteps>", () -> new JImgPolygon(0, 0, "0".repeat(1 << 24)));
    AssertImageFails("<count <= kMaxElements>", () -> new JImgCompoundArray(Integer.MAX_VALUE, 1));
    AssertImageFails("<count <= kMaxElements>", () -> new JImgCompoundArray((1 << 16) + 1, 1));
    assertEquals(1 << 16, Keep(new JImgCompoundArray(1 << 16, 1)).Size());
  }

  @Test
  void ABoundaryListsItsOutlineAndThenItsHolesNewestFirst() {
    var boundary = Keep(new JImgBoundList(Outline(0, 0, 9, 9)));
    boundary.AddHole(Outline(2, 3, 6, 7));
    boundary.AddHole(Polygon(4, 4, 6, 4, 5, 6));
    assertEquals(3, boundary.NumPolygons());
    assertEquals(List.of(new Point2D.Float(4, 4), new Point2D.Float(2, 3)),
        List.of(Keep(boundary.GetPolygon(1)).GetPoint2D(0), Keep(boundary.GetPolygon(2)).GetPoint2D(0)));
    AssertImageFails("poly != NULL", () -> boundary.GetPolygon(3));
  }

  @Test
  void AHoleOfFewerVerticesThanATriangleIsRefusedWhenItIsGiven() {
    var boundary = Keep(new JImgBoundList(Outline(0, 0, 9, 9)));
    for (JImgPolygon hole : List.of(Polygon(), Polygon(3, 3), Polygon(3, 3, 6, 6))) {
      AssertImageFails("A hole needs at least 3 vertices, and this one has " + hole.NumPoints(),
          () -> boundary.AddHole(hole));
    }
    assertEquals(1, boundary.NumPolygons());
  }

  @Test
  void AnAddedObjectNamesTheHoleThatLeavesTheImage() {
    JKaryoState state = WithOneObject();
    var boundary = Keep(new JImgBoundList(Outline(2, 3, 30, 25)));
    boundary.AddHole(Polygon(5, 6, 9, 6, 9, 10));
    boundary.AddHole(Outline(500, 600, 510, 610));
    boundary.AddHole(Outline(10, 10, 12, 12));
    AssertEngineFails("Hole 2 of the boundary leaves the image, columns 0 to 39 and lines 0 to 29",
        () -> state.native_repAddObject(boundary, JKaryoState.kOther, 0, 0, 0, false, 0, 0, false));
    var outside = Keep(new JImgBoundList(Outline(2, 3, 30, 250)));
    outside.AddHole(Outline(500, 600, 510, 610));
    AssertEngineFails("<boundary lies within the image>",
        () -> state.native_repAddObject(outside, JKaryoState.kOther, 0, 0, 0, false, 0, 0, false));
  }

  @Test
  void NullIsRefusedByALiveWrapper() {
    var array = Keep(new JImgCompoundArray(1, JImgObject.k2DDomainObject));
    var boundary = Keep(new JImgBoundList(Outline(0, 0, 9, 9)));
    AssertImageFails("pixels != NULL", () -> fShorts.GetPixels((int[]) null));
    AssertImageFails("pixels != NULL", () -> fShorts.SetPixels((short[]) null));
    AssertImageFails("<peerPtr>", () -> array.SetElem(0, null));
    AssertImageFails("<obj>", () -> array.nativeEquals(null));
    AssertImageFails("<obj>", () -> boundary.nativeEquals(null));
    AssertImageFails("<obj>", () -> boundary.AddHole(null));
  }

  /** Zero and null for every argument; only destroy and the creation of something empty accept that. */
  @Test
  void EveryNativeRefusesAZeroPeer() throws Throwable {
    List<JPeer> wrappers = List.of(fShorts, Keep(new JImgCompoundArray(1, 1)), Polygon(0, 0),
        Keep(new JImgBoundList(Polygon(0, 0))), new JImgObject(0));
    for (JPeer wrapper : wrappers) {
      wrapper.close();
      for (Method method : wrapper.getClass().getDeclaredMethods()) {
        if (!Modifier.isNative(method.getModifiers())) {
          continue;
        }
        Object[] zeros = Stream.of(method.getParameterTypes())
                             .map(type -> Array.get(Array.newInstance(type, 1), 0))
                             .toArray();
        if (method.getName().equals("destroy")) {
          Call(method, null, zeros);
        } else if (!method.getName().equals("Create") || method.getParameterTypes()[0] != int.class) {
          AssertImageFails("assert <", () -> Call(method, wrapper, zeros));
        }
      }
    }
  }
}
