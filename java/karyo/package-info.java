/**
 * The karyotyping engine, as a host drives it.
 *
 * <p>A host puts the captured planes into a {@link JImgCompoundArray} of {@link JImgRectangularImage}s,
 * makes a {@link JKaryoState} of them and segments it with {@link JKaryoState#native_repReThreshold}. Every
 * query and edit is a method of the state; an edit returns a new state and leaves the old one as it was.
 * {@link JImgPolygon} says what a drawing and a click are to the edits that take one. Close every wrapper
 * that you make or are handed.
 *
 * <p>A failed call raises {@link KaryoLibException}, {@link ImageLibException} or {@link MarkerException},
 * and leaves every state as it was; each exception says what the texts that it carries mean.
 *
 * <p>On the metaphase and on the karyogram, x counts columns to the right and y lines downwards.
 */
package karyo;
