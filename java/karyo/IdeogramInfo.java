package karyo;

/** The top left corner and the size of a class's ideogram on the karyogram. */
public record IdeogramInfo(int x, int y, int width, int height) {}
