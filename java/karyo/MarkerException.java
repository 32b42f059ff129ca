package karyo;

/** The selection could not be given a marker class, usually because none is free. */
public final class MarkerException extends RuntimeException {
  private static final long serialVersionUID = 1;

  public MarkerException(String message) {
    super(message);
  }
}
