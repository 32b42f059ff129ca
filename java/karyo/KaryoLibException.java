package karyo;

/** A query or an edit failed. The state that was asked is unchanged and still good. */
public final class KaryoLibException extends RuntimeException {
  private static final long serialVersionUID = 1;

  public KaryoLibException(String message) {
    super(message);
  }
}
