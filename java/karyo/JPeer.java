package karyo;

import java.util.function.BiPredicate;
import java.util.function.IntSupplier;

/**
 * A Java object that holds a native value until it is closed.
 *
 * <p>Nothing closes it for you: the library's link counts are not atomic, so the collector's threads must not
 * touch them. Values that share anything, such as an analysis and its planes, belong to one thread at a time.
 *
 * <p>Every method of a closed object but {@link #close}, {@code equals} and {@code hashCode} raises an
 * exception: a {@link KaryoLibException} for an analysis state and an {@link ImageLibException} for the
 * others, whose text is that of a failed assertion, {@code assert <peerPtr> failed in KaryoLib in} the place
 * that found it. A polygon names {@code <poly != NULL>} in its place, and a boundary {@code <bound>}.
 */
public abstract class JPeer implements AutoCloseable {
  static {
    JKaryoLib.Load();
  }

  /** The address of the native handle, which the library reads by this name; 0 once closed. */
  long fPeerObj;

  private int fRecordHash;

  JPeer(long peer) {
    fPeerObj = peer;
  }

  /**
   * Lets go of the native value. What it shares with an analysis or with other objects, such as the pixels
   * of a plane or the vertices of an outline, lives on as long as they hold it; what nothing else holds is
   * freed at once. Closing again does nothing.
   */
  @Override
  public final void close() {
    long peer = fPeerObj;
    fPeerObj = 0;
    if (peer != 0) {
      Release(peer);
    }
  }

  abstract void Release(long peer);

  /** Whether it has not been closed. */
  final boolean IsOpen() {
    return fPeerObj != 0;
  }

  /**
   * The equality of wrappers whose natives compare records: identity first, and the natives only when both
   * are open, so that nothing throws and a closed wrapper equals only itself.
   */
  static <T extends JPeer> boolean SameRecord(T self, Object other, Class<T> type, BiPredicate<T, T> same) {
    if (other == self) {
      return true;
    }
    return type.isInstance(other) && self.IsOpen() && type.cast(other).IsOpen()
        && same.test(self, type.cast(other));
  }

  /**
   * Takes the hash of the record that the wrapper holds when it is made, and keeps it once closed, so that
   * a closed wrapper can still be found in a hash set.
   */
  final void KeepRecordHash(IntSupplier hash) {
    fRecordHash = hash.getAsInt();
  }

  /** The hash that {@link #KeepRecordHash} took. */
  final int RecordHash() {
    return fRecordHash;
  }

  /** 0, which the library refuses, for null. */
  static long PeerOf(JPeer object) {
    return object == null ? 0 : object.fPeerObj;
  }
}
