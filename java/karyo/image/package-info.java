/**
 * Planes as a list: the form in which the library can hand a compound array to Java.
 *
 * <p>The library builds a {@link MultiPlane} from a compound array by adding a {@link Plane} for each
 * element that is a rectangular image, in order, and skipping the others. Each plane shares its element's
 * image, which outlives the array, and closing the multi-plane closes them. None of the library's natives
 * returns one, so a host has no need of them; the bridge names both classes, so keep them in the jar as they
 * are.
 */
package karyo.image;
