package karyo;

/**
 * A Java object that holds a native value until it is closed.
 *
 * <p>Nothing closes it for you: the library's link counts are not atomic, so the collector's threads must not
 * touch them. Values that share anything, such as an analysis and its planes, belong to one thread at a time.
 */
public abstract class JPeer implements AutoCloseable {
  static {
    JKaryoLib.Load();
  }

  /** The address of the native handle, which the library reads by this name; 0 once closed. */
  long fPeerObj;

  JPeer(long peer) {
    fPeerObj = peer;
  }

  /** Lets go of the native value. Closing again does nothing; any other use raises an exception. */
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

  /** 0, which the library refuses, for null. */
  static long PeerOf(JPeer object) {
    return object == null ? 0 : object.fPeerObj;
  }
}
