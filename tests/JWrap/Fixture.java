package karyo;

import static org.junit.jupiter.api.Assertions.assertEquals;
import static org.junit.jupiter.api.Assertions.assertThrows;
import static org.junit.jupiter.api.Assertions.assertTrue;

import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.util.ArrayList;
import java.util.List;
import java.util.function.IntFunction;
import java.util.function.IntPredicate;
import java.util.stream.IntStream;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.function.Executable;

/**
 * What the bridge's tests share. Whatever a test keeps is closed after it, and every release must succeed.
 */
abstract class Fixture {
  private final List<JPeer> fKept = new ArrayList<>();

  final <Peer extends JPeer> Peer Keep(Peer peer) {
    fKept.add(peer);
    return peer;
  }

  @AfterEach
  final void CloseWhatWasKept() throws Throwable {
    fKept.forEach(JPeer::close);
    assertEquals(0, Call(JKaryoState.class.getDeclaredMethod("native_destroy", long.class), null, 0L));
  }

  /** A float polygon from x, y, x, y, ... */
  final JImgPolygon Polygon(float... coordinates) {
    var polygon = Keep(new JImgPolygon(coordinates.length / 2));
    for (int i = 0; i < coordinates.length; i += 2) {
      polygon.SetPoint(i / 2, coordinates[i], coordinates[i + 1]);
    }
    return polygon;
  }

  /** The closed outline of a box, whose bounds are inclusive. */
  final JImgPolygon Outline(float left, float top, float right, float bottom) {
    return Polygon(left, top, right, top, right, bottom, left, bottom, left, top);
  }

  /** Calls any method, and throws what it throws. */
  static Object Call(Method method, Object target, Object... arguments) throws Throwable {
    method.setAccessible(true);
    try {
      return method.invoke(target, arguments);
    } catch (InvocationTargetException wrapped) {
      throw wrapped.getCause();
    }
  }

  /** The indices of the objects that pass a test. */
  static List<Integer> Objects(JKaryoState state, IntPredicate test) {
    return IntStream.range(0, state.native_getNumSegObjects()).filter(test).boxed().toList();
  }

  /** One answer for each object. */
  static <Answer> List<Answer> Each(JKaryoState state, IntFunction<Answer> query) {
    return IntStream.range(0, state.native_getNumSegObjects()).mapToObj(query).toList();
  }

  static void AssertEngineFails(String text, Executable call) {
    AssertFails(KaryoLibException.class, "KaryoLib exception: ", text, call);
  }

  static void AssertImageFails(String text, Executable call) {
    AssertFails(ImageLibException.class, "ImageLib exception: ", text, call);
  }

  private static void AssertFails(
      Class<? extends Exception> kind, String prefix, String text, Executable call) {
    String message = assertThrows(kind, call, text).getMessage();
    assertTrue(message.startsWith(prefix) && message.contains(text), () -> message + " lacks " + text);
  }
}
