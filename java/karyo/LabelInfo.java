package karyo;

/** The label of a class, and the left end of its baseline on the karyogram. */
public record LabelInfo(String text, int x, int y) {}
