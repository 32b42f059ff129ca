package karyo;

/** An operation on an image, a compound array, a polygon or a boundary list failed. */
public final class ImageLibException extends RuntimeException {
  private static final long serialVersionUID = 1;

  public ImageLibException(String message) {
    super(message);
  }
}
