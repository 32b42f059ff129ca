package karyo;

/**
 * A query or an edit failed. The state that was asked is unchanged and still good.
 *
 * <p>The methods of {@link JKaryoState} and {@link JKaryoLib} raise it, with a message that starts with
 * "KaryoLib exception: ". Most of what follows says in words what was refused, such as "Class 99 lies
 * outside the layout's classes -6 to 24". The rest is one of these texts, which {@link ImageLibException}
 * carries too:
 *
 * <ul>
 * <li>{@code assert <check> failed in KaryoLib in <part> at line <n>}: an argument failed the check between
 * the angle brackets as it was taken. {@code <peerPtr>} is a wrapper that was closed, and {@code <obj>} a
 * null one, but a null image given to an image or an array gives {@code <peerPtr>} too. A closed polygon
 * gives {@code <poly != NULL>}, and a closed boundary list {@code <bound>}, or {@code <bound != NULL>}
 * where it is given to an edit. Other checks name a null argument, as {@code <pt>}, {@code <jpt>} and
 * {@code <jpt != NULL>} do a point and {@code <jMetaImage != NULL>} the planes of {@link
 * JKaryoState#native_newFromImage}, or an index or a code outside its range. The part and the line say where
 * the library checked, for a report of a fault, and may change from one version to the next. <li>"Null":
 * something that the call needs is not there, such as the M-FISH image of an analysis that has no M-FISH
 * coding, or the partner of a swap when nothing is selected or no chromosome stands at that rank.
 * <li>"Assertion failed in KaryoLib": a value outside what the call takes, which has no text of its own,
 * such as a class beyond the layout for a label, an array of angles shorter than the list of objects, or a
 * label of more than 2^20 bytes.
 * <li>"Assertion in KaryoLib: " and the name of the check that failed: the same, named for a report.
 * <li>"Problem at ImageLib C++ interface": an image or an array that the call was given or needs is not of
 * the kind that it takes, such as an image of no pixel or of an unknown grey type, an empty slot where an
 * image is needed, or an index outside an array.
 * <li>"ImageLib error " and a number, or "ImageLib null object", "ImageLib invalid linkcount", "ImageLib
 * memory allocation" and "ImageLib memory free": an image operation inside the call failed, with its code.
 * <li>"Unknown exception": a failure that carries no text, such as memory running out.
 * </ul>
 */
public final class KaryoLibException extends RuntimeException {
  private static final long serialVersionUID = 1;

  /**
   * An exception with a message; the library gives it the prefix "KaryoLib exception: ".
   *
   * @param message the whole message, which {@link #getMessage()} returns
   */
  public KaryoLibException(String message) {
    super(message);
  }
}
