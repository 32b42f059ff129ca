package karyo;

/**
 * The top left corner and the size of a class's ideogram on the karyogram.
 *
 * <p>The box is in karyogram pixels, the frame of the chromosomes' boxes. Its height is that of the class's
 * ideogram in the layout, the same for every cell, whereas a chromosome keeps the size in pixels that it has
 * on the metaphase. Class 0 and the marker classes have no ideogram, and their box is of size 0.
 *
 * @param x the column of the left edge, in karyogram pixels
 * @param y the line of the top edge, in karyogram pixels
 * @param width the number of columns, 12 for every class that has an ideogram
 * @param height the number of lines, from the layout
 */
public record IdeogramInfo(int x, int y, int width, int height) {}
