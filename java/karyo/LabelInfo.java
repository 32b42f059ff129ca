package karyo;

/**
 * The label of a class, and the left end of its baseline on the karyogram.
 *
 * @param text the label, as {@link JKaryoState#native_getNthClassLabel} tells; "" for a marker class that has
 *     no name yet
 * @param x the column of the baseline's left end, in karyogram pixels
 * @param y the line of the baseline, in karyogram pixels, just below the row of the class
 */
public record LabelInfo(String text, int x, int y) {}
