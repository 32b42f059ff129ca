package karyo;

/**
 * An operation on an image, a compound array, a polygon or a boundary list failed.
 *
 * <p>The methods of {@link JImgObject}, {@link JImgRectangularImage}, {@link JImgCompoundArray},
 * {@link JImgPolygon} and {@link JImgBoundList} raise it, with a message that starts with "ImageLib
 * exception: ". What follows is a text in words, such as "Invalid chaincode", or one of the texts that
 * {@link KaryoLibException} lists. Here a text {@code assert <check> failed in KaryoLib in <part> at line
 * <n>} mostly means that the wrapper itself, or one given to it, is closed or null, as that list tells by
 * the check; "Null" that the type of an empty slot was asked; and "Problem at ImageLib C++ interface" that
 * an image was to be made of no pixel or of an unknown grey type, that the pixels of an empty one were to
 * be copied, or that an index lies outside an array.
 */
public final class ImageLibException extends RuntimeException {
  private static final long serialVersionUID = 1;

  /**
   * An exception with a message; the library gives it the prefix "ImageLib exception: ".
   *
   * @param message the whole message, which {@link #getMessage()} returns
   */
  public ImageLibException(String message) {
    super(message);
  }
}
