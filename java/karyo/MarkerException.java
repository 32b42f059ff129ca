package karyo;

/**
 * The selection could not be given a marker class, usually because none is free. The state is unchanged.
 *
 * <p>Only {@link JKaryoState#native_repMarkerSelection} raises it, and its message has no prefix. It is "All
 * available marker boxes have been used" when every marker class already holds a chromosome, and "Assertion
 * failed in KaryoLib" when the layout cannot name its marker classes (of the built-in layouts, only 0 and 8
 * can) or the label is longer than 2^20 bytes. A null label and a closed state raise
 * {@link KaryoLibException} instead.
 */
public final class MarkerException extends RuntimeException {
  private static final long serialVersionUID = 1;

  /**
   * An exception with a message, which the library gives no prefix.
   *
   * @param message the whole message, which {@link #getMessage()} returns
   */
  public MarkerException(String message) {
    super(message);
  }
}
