package karyo;

import java.awt.Dimension;
import java.awt.Point;
import java.awt.Rectangle;

/**
 * One snapshot of an analysis. It never changes: an edit ({@code native_rep...}) returns another state, and
 * the old one stays good until it is closed, so undo is a matter of keeping it.
 *
 * <p>Close every state, image, polygon and boundary that you are handed. A failure raises {@link
 * KaryoLibException}, and the state that was asked stays as it was.
 *
 * <h2>What an edit acts on</h2>
 *
 * Edits act on one of three things. The selection: {@link #native_repRotateSelected}, {@link
 * #native_repHorizontalFlip}, {@link #native_repMicroMoveSelected}, {@link #native_repDeleteSelected},
 * {@link #native_repMorphologySelected}, {@link #native_repObjectTypeSelected}, {@link
 * #native_repManualClassify}, {@link #native_repEndDrag}, {@link #native_repMarkerSelection} and {@link
 * #native_repStartCutOverlap}. Every object: {@link #native_repRotateAll}, the classifications {@link
 * #native_repClassifyBySize}, {@link #native_repClassifyAll}, {@link #native_repUnClassifyAll} and {@link
 * #native_repClassifyByMFISHMajority}, and the settings. Whatever a drawing crosses: {@link
 * #native_repCutCluster} among the selection, or among every object without one; {@link #native_repTrim}
 * among every chromosome on the karyogram, selected or not; {@link #native_repJoinObjects} among the
 * selection; {@link #native_repCutOverlap} in the overlap being cut, or, for a click while nothing is
 * selected and no cut has begun, in the object that the click hits.
 *
 * <p>An edit that finds nothing to act on, such as a turn with nothing selected or a cut that crosses no
 * object, returns a new state with nothing changed: another Java object, for which {@link #nativeEquals}
 * is true. On a state fresh from segmentation, whose chromosomes all have rank 0, an edit that ranks afresh
 * ranks the unclassified ones 1, 2, ..., so that even one that finds nothing to act on gives a state that is
 * not equal. Only the clicks {@link #native_repSelectByMetaPoint} and {@link #native_repSelectByKaryPoint}
 * and the drop {@link #native_repEndDrag} may return this very object, and they say when. Close what they
 * return only when it is another object ({@code result != state}): closing the result when it is this
 * state closes this state, so it belongs in no try-with-resources of its own.
 *
 * <h2>Frames and units</h2>
 *
 * Metaphase coordinates are the columns and lines of the planes that the analysis was made of. In M-FISH
 * mode they stay those of the counterstain as it was captured once the planes are registered onto plane 0:
 * the objects and the coding image lie in that frame, the cursor reads each plane as it was captured, and
 * {@link #native_counterstainPlane} tells where the counterstain lies among the registered planes. Karyogram
 * coordinates are the pixels of the karyogram of {@link #native_getKarySize}; the upright frame is the object
 * stood upright, with its box starting at 0, 0.
 *
 * <p>The registration correlates each plane with the next, and the last with plane 0, within one pixel less
 * than the probe table's largest shift (see <a href="#probe-table">The probe table</a>), so 9 pixels by
 * default, along each axis, and shifts each plane by the mean of the two ways round the planes, rounded
 * towards 0. A plane moved by up to 9 pixels against the others is found exactly; one moved further comes
 * back short without a word: copies of a real plane moved by 10, 11, 15 or 20 pixels, either way along
 * either axis, were shifted by 9, and one moved by 25 columns by 0 columns and 2 lines. Planes that drift
 * from one to the next can be shifted further, but once the last lies beyond that reach from plane 0 every
 * plane is off: copies moved by 0, 3, 6, 9, 12 and 15 columns were shifted by 0, 0, 3, 6, 9 and 12. A
 * largest shift of 1 shifts nothing, and one of 0 or less turns the registration off.
 *
 * <p>A rectangle that comes back reaches from its first pixel to its last, so its width and height are one
 * less than its count of columns and lines. In a rectangle that you pass they are the counts, and so they
 * are in {@link IdeogramInfo}.
 *
 * <h2 id="probe-table">The probe table</h2>
 *
 * The probe table of {@link #native_newFromImage} and {@link #native_repMFISHProtocolTable} says which
 * fluors light each probe. Its text is a header line and then one line for each probe from 0, each ending
 * in a line feed but the last, which may end the text:
 *
 * <pre>
 * fluors probes classes name [largest shift]
 * number name code class
 * </pre>
 *
 * <p>The header gives the number of fluors, from 0 to 31; the number of the last probe; the highest class
 * that a probe may name; the table's name; and, if a fifth field is a number, the largest shift of the
 * registration (see "Frames and units"), 10 when it is left out. A probe line gives the probe's number, one
 * more than the line before, from 0; its name; its code; and its class, from 0 to the header's classes.
 * Fields are separated by spaces or tabs, a line may begin with them, and a carriage return counts as one,
 * so lines may end in CR LF. A name or a code is a word of at most 99 or 31 characters. What follows the
 * last field of a line is ignored, and so is what follows the last probe's line.
 *
 * <p>A code has one character for each fluor, fluor 0 first, and fluor i is the plane at i in the fluor
 * planes of {@link #native_repPlaneMeanings}. A '1' means that the fluor lights the probe; any other
 * character means that it does not. A shorter code reads as if 0s stood before it, so that of three fluors
 * "1" is "001"; a longer one reads by its value, so that "0100" is "100", and "1010" is matched by no pixel
 * of {@link #kMFISHBiggestGap} or {@link #kMFISHMidpoint}. Probe 0 stands for no paint: its code matches no
 * pixel. Where two probes have one code, those methods give its pixels to the lower number; the EM fits
 * only start from each probe's code.
 *
 * <p>The coding and {@link #native_repClassifyByMFISHMajority} give a pixel or a chromosome the probe's
 * number: the class of a probe line is checked but not used, and no query returns a name. On layout 0 the
 * number is the class, and classes 23 and 24 are X and Y ({@link #native_getNthClassLabel}), so a table for
 * a human karyotype numbers its probes 1 to 22 for the autosomes, 23 for X and 24 for Y. A pixel of a probe
 * from 255 on is coded 255, as one that no probe fits is, and a chromosome of mostly such pixels is
 * classified 0. These are the first and the last lines of the built-in table, of the planes red, gold,
 * green, aqua and far red in order, so that probe 1 is lit by gold and probe 2 by red:
 *
 * <pre>
 * 5 24 24 Standard5Fluor
 *  0  0 00000  0
 *  1  1 01000  1
 *  2  2 10000  2
 *  ...
 * 23  X 00011 23
 * 24  Y 01010 24
 * </pre>
 *
 * <p>A table of three fluors for four planes, whose largest shift of 4 lets the registration shift a plane
 * by up to 3 pixels:
 *
 * <pre>
 * 3 3 3 ThreeColour 4
 * 0 none 000 0
 * 1 A    100 1
 * 2 B    010 2
 * 3 C    001 3
 * </pre>
 *
 * <p>Only an analysis of one plane more than the table has fluors uses the table. Any other table is read,
 * and refused as any table is, but the analysis then takes the one that {@link #native_newFromImage} gives it
 * without a table. Six planes then take the built-in table with plane 5 as the counterstain: meanings that
 * made plane 5 the counterstain are kept, and any others become planes 0 to 4 as the fluors. A table that is
 * used keeps the meanings, so the built-in table's own text, given to {@link #native_newFromImage} with six
 * planes in the order that it fits, makes plane 0, the first fluor, the counterstain, and {@code
 * native_repPlaneMeanings(5, new int[] {0, 1, 2, 3, 4})} sets them right. Outside M-FISH mode the text is not
 * read at all.
 *
 * <p>A text that cannot be read is refused with "Assertion in KaryoLib: MFISHTable - " and one of these:
 *
 * <ul>
 *   <li>"lineLength != table.npos": the text holds no line feed, as one whose lines end in CR alone;
 *   <li>"missing or negative count": a count of the header is missing, negative or beyond 2^31 - 1, as it
 *       is when a blank or a comment line comes first;
 *   <li>"missing field": the header or a probe line ends before its name, or a probe line before its code;
 *   <li>"field too long": a name is longer than 99 characters or a code than 31;
 *   <li>"too many fluors": the header gives more than 31 fluors, or without a table that it can use an
 *       analysis has more than 17 planes;
 *   <li>"probeNum == i": a probe line is missing, blank or out of order, the text ends before the header's
 *       last probe, or it holds no line for probe 0;
 *   <li>"classNum...": a probe line's class is missing, not a number, or outside 0 to the header's classes.
 * </ul>
 *
 * <h2>Objects and their identity</h2>
 *
 * An index n means something only in the state that it was read from. An edit that ranks afresh orders the
 * objects anew, even when it changes nothing else: first those that are not chromosomes, in their order,
 * then the chromosomes by class, marker classes first, and within a class by rank. {@link
 * #native_repDeleteSelected} closes the gaps and {@link #native_repAddObject} appends; {@link
 * #native_repJoinObjects} puts its result last, also when it is the one object that went into it; {@link
 * #native_repMorphologySelected} puts an object's pieces in its place, so that later objects move, and the
 * largest piece need not stand first; {@link #native_repCutOverlap} puts its pieces after the overlap, and
 * {@link #native_repAbandonCutOverlap} takes them away. Turns, flips, nudges, selections and settings keep
 * every index.
 *
 * <p>So a host follows an object by its token ({@link #native_getNthObjectTokenInt}), which stays with it
 * through every edit. Tokens count up across every analysis of the process, so they are unique only within
 * one run of it and are no identity to store. Most queries answer for an object of any type; those of its
 * place on the karyogram ({@link #native_getNthImageKaryLoc}, {@link #native_getHitKaryObject}, {@link
 * #native_getCursorOverKary}, {@link #native_karySelectionRect}) know only the chromosomes.
 *
 * <h2 id="data-refusals">Refusals that come from the data</h2>
 *
 * An edit that makes a new object types it by comparing its area with the median area of the objects that
 * the state's level and aggression segment, whether or not the state was segmented at them. Where they
 * segment nothing, the edit is refused with "KaryoMaybe - invalid", as on a real 645 x 517 spread from level
 * 188 at aggression 1 and, inside the range to offer, from level 128 at aggression 5; where the stained
 * pixels, eroded by the aggression, fall into more than 5000 pieces, as at level 5 with aggression 0, it is
 * refused with "ImageLib error 18". These edits are {@link #native_repAddObject}; {@link
 * #native_repJoinObjects} unless the result is the one selected object that went into it; {@link
 * #native_repMorphologySelected} where it makes a new object, as {@link #kErode} says; {@link
 * #native_repCutOverlap}; {@link #native_repEndCutOverlap} where the pieces leave part of the overlap; and
 * {@link #native_repReThreshold} without resegment, from {@link #native_getMaxSegmentationAggression()} on,
 * where it splits a cluster. There {@link #native_repCutCluster} and {@link #native_repTrim} raise nothing
 * but leave every object whole. Turns, deletions, retyping, the classifications, dilation and filling are
 * taken. A host that meets such a refusal sets a level that segments, or segments anew.
 *
 * <p>The fit of {@link #kMFISHEMFit} and {@link #kMFISHEMFit2} can fail on a real cell at a level inside the
 * range to offer. On a 645 x 517 cell, segmented at each level, level 155 at aggression 1 gave "Assertion in
 * KaryoLib: KaryoEMAlg::EMStepPrior - zero prior", where 154 and 156 passed; levels 6 at aggression 1 and,
 * beyond that range, 184 at 3 gave "Assertion in KaryoLib: cholds - matrix is in not positve-definite", and
 * level 2 at aggression 5 "Assertion in KaryoLib: KaryoMVGDist::ComputeMeanVector - wsum &gt; 0.0". {@link
 * #native_repMFISHPixels} then raises that text. While the method is an EM fit, an edit that changes what the
 * coding rests on, as {@link #native_repPlaneMeanings} and {@link #native_repMFISHProtocolTable} do, is
 * taken, and the coding is fitted again, over the chromosomes and clusters of that state, by the first call
 * that needs it: {@link #native_getMFISHCursorOverMeta}, {@link #native_getMFISHMetaphaseImage}, {@link
 * #native_repMFISHPixels} and the edits above that make a new object raise the fit's failure, at every such
 * call, and {@link #native_repCutCluster} and {@link #native_repTrim} leave every object whole. Each object
 * keeps the coding that it was given, so {@link #native_getNthUprightMFISHImage}, {@link
 * #native_getMFISHCursorOverKary} and {@link #native_repClassifyByMFISHMajority} still answer. The state
 * stays as it was. A host that meets such a failure codes with {@link #kMFISHBiggestGap}, {@link
 * #kMFISHMidpoint} or {@link #kMFISHNone}, which fit nothing, or segments at another level, which switches
 * the coding off, and then fits again.
 *
 * <h2>Saving an analysis</h2>
 *
 * The library writes no file, but an analysis can be rebuilt from what a host stores: the planes, the
 * sense, the layout and the probe table of {@link #native_newFromImage}; the level and the aggression; any
 * other setting that was changed (filters, plane meanings, probe table, M-FISH method, layout parameters,
 * marker labels); and for each object, in order, its boundary ({@link #native_getNthMetaBoundary}), type,
 * class, rank, rotation, selection, offsets and mirror. To rebuild, make a state from the planes, set the
 * level without segmenting ({@code native_repReThreshold(level, false, aggression)}), set the other
 * settings but the M-FISH method, add each object with {@link #native_repAddObject}, and set the M-FISH
 * method last, since a coding made before the objects are added codes none of them. The objects come back
 * in their order, with their places on the metaphase and the karyogram, but with new tokens, and each angle
 * as one that the user set.
 *
 * <p>A class other than 0 that is set by hand is locked: by {@link #native_repManualClassify}, where a swap
 * locks both chromosomes, by {@link #native_repEndDrag} and by {@link #native_repMarkerSelection}. The
 * automatic classifications leave a locked class alone: {@link #native_repClassifyBySize} always, and {@link
 * #native_repClassifyAll} and {@link #native_repClassifyByMFISHMajority} unless they set it to 0. The lock
 * stays through turns, flips, nudges, morphology, trims and cuts (in the largest piece), retypes (a cluster
 * keeps the class too), a join with the polygon alone and the settings. Class 0 takes it away, from {@link
 * #native_repUnClassifyAll}, {@link #native_repClassifyAll} or {@link #native_repManualClassify}, and a class
 * that an automatic classification sets later is not locked; a join of several objects makes a new object
 * of class 0.
 *
 * <p>No query reads the lock, and {@link #native_repAddObject} sets each class unlocked, so in a rebuild the
 * next automatic classification moves such a chromosome like any other, and the user's correction is lost.
 * A host that records which chromosomes were classified by hand locks them again once every object is
 * added. For each, it selects the chromosome alone, with {@code native_repSelectByKaryPoint(x, y, false,
 * false)} at the middle of its {@link #native_getNthImageKaryLoc}, and calls {@code
 * native_repManualClassify(karyClass, rank, false)} with the chromosome's own class and rank, which keeps
 * its offsets. As that leaves the chromosome selected, such a host adds every object unselected and sets
 * the selection last, with the selection edits. A class beyond the layout cannot be locked again, since
 * native_repManualClassify refuses it.
 *
 * <p>New tokens follow the order of adding, and of chromosomes of equal area {@link
 * #native_repClassifyBySize} ranks the one with the smaller token first, so a rebuild in index order can
 * classify such a pair the other way round: on a real M-FISH cell one chromosome went to class 22 in the
 * rebuild and 20 in the original. A host that stores each object's token as well and adds the objects in
 * the order of their old tokens keeps that order, and the same cell then classified exactly as the
 * original. The objects then stand in the order of adding until an edit ranks afresh, as locking the hand
 * classes again does: that puts the chromosomes back at their indices, and leaves the other objects in the
 * order of adding, which can differ from theirs, so that where such objects overlap {@link
 * #native_getHitMetaObject} may answer another of them.
 */
public final class JKaryoState extends JPeer {
  /**
   * Fluorescence: bright objects on a dark background. Three or more planes with this sense put the
   * analysis into M-FISH mode, which codes each pixel by the fluors that light it.
   */
  public static final int kDarkBackground = 0;

  /** Bright field: dark objects on a bright background. Its planes are neither registered nor coded. */
  public static final int kBrightBackground = 1;

  /** A dark background without M-FISH mode, however many planes there are. */
  public static final int kDarkBackgroundNoMFISH = 2;

  /** An object type: a single chromosome, which has a place on the karyogram. */
  public static final int kChromosome = 0;

  /** An object type: chromosomes that touch or cross, which no place on the karyogram takes. */
  public static final int kCluster = 1;

  /** An object type: anything else, such as a nucleus or debris. */
  public static final int kOther = 2;

  /** The role of an object while no overlap is being cut. */
  public static final int kModalNone = 0;

  /** The role of the overlap being cut. */
  public static final int kModalChosen = 1;

  /** The role of an overlap from which pieces have been cut. */
  public static final int kModalCutSource = 2;

  /** The role of a piece cut from the overlap. */
  public static final int kModalCutPiece = 3;

  /** The role of an overlap whose last cut made nothing. */
  public static final int kModalCutFailed = 4;

  /** The role of every other object while an overlap is being cut. */
  public static final int kModalInactive = 5;

  /** A layout parameter: 1 to show the class labels, 0 to hide them. */
  public static final int kShowLabels = 0;

  /** A layout parameter: 1 to show the ideograms, 0 to hide them. */
  public static final int kShowIdeograms = 1;

  /**
   * A layout parameter: how the chromosomes of a class are aligned, 0 by top, 1 by centromere, 2 by bottom.
   */
  public static final int kAlignByMethod = 2;

  /**
   * A layout parameter, 1 or 0, that is kept and read back but places nothing: the chromosomes stand by
   * their centromeres under {@link #kAlignByMethod} 1, whatever it is.
   */
  public static final int kCentromereOption = 3;

  /**
   * A morphology operation: peels two pixels off the outline, by a step of the 3 x 3 square and then one of
   * the cross, so that a box loses two columns and two lines on each side. What is left falls into its
   * pieces, and a piece of 2 columns or fewer, or of 2 lines or fewer, is dropped: an object less than 7
   * pixels wide, such as a box of 6 x 40, vanishes without an exception. Of a chromosome the largest piece
   * stays that chromosome, with its token, class, rank and lock. Every other piece, and every piece of a
   * cluster or of another object, is a new object, selected and typed afresh by its size and shape as the
   * segmentation types, so that a 15 x 15 {@link #kOther} becomes an 11 x 11 chromosome. More than 100
   * pieces that are kept are refused ("ImageLib error 18"); the dropped ones do not count.
   */
  public static final int kErode = 0;

  /**
   * A morphology operation: adds two pixels around the outline, as {@link #kErode} takes them, within the
   * image. The object keeps its token and its type.
   */
  public static final int kDilate = 1;

  /** A morphology operation: fills the holes of the object, which keeps its token and its type. */
  public static final int kFillHoles = 2;

  /**
   * A morphology operation: splits the object where it is faintest, as the segmentation splits a cluster.
   * Its pieces become objects as those of {@link #kErode} do; an object that it finds nowhere to split
   * stays as it is.
   */
  public static final int kAutoSplit = 3;

  /** An M-FISH method: no coding, every pixel 0. */
  public static final int kMFISHNone = 0;

  /** An M-FISH method: each fluor is on or off across the biggest gap among the fluors' values. */
  public static final int kMFISHBiggestGap = 1;

  /** An M-FISH method: a fit of one normal distribution to each probe by expectation maximisation. */
  public static final int kMFISHEMFit = 2;

  /**
   * An M-FISH method: the fit of {@link #kMFISHEMFit} under another name, which codes every pixel as that
   * does and fails where it fails.
   */
  public static final int kMFISHEMFit2 = 3;

  /** An M-FISH method: each fluor is on above the midpoint of its range. */
  public static final int kMFISHMidpoint = 4;

  /** Takes over a handle. */
  private JKaryoState(long peer) {
    super(peer);
  }

  @Override
  void Release(long peer) {
    native_destroy(peer);
  }

  /** Returns the number of image records whose release has failed since the library was loaded. */
  private static native int native_destroy(long peer);

  /**
   * Whether both hold the very same state, as they do after an edit that changed nothing. Two states of
   * equal content that were made apart are not equal.
   *
   * @param other another open state
   * @return true for the same state
   * @throws KaryoLibException if the other state is null or closed
   */
  public native boolean nativeEquals(JKaryoState other);

  /**
   * A state without objects over the pixels of the planes, which it shares but does not write: it keeps an
   * array of its own, with a background for each plane that its sense gives, so the host's array and planes
   * stay as they were. Its first objects come from {@code native_repReThreshold(-1, true, aggression)}.
   *
   * <p>In M-FISH mode, six planes without a table of five fluors get the built-in probe table, with plane 5,
   * the last, as the counterstain and planes 0 to 4 as its fluors in order. Otherwise plane 0 is the
   * counterstain and planes 1, 2, ... hold the fluors: those of the given table when it has one fluor fewer
   * than there are planes, else those of a table of every code of that many fluors. Outside M-FISH mode
   * plane 0 is the counterstain. {@link #native_repPlaneMeanings} changes the meanings.
   *
   * @param planes the captured planes, one to a slot, all of one size. A plane of any grey type is taken,
   *     and the types may be mixed, but a host can write only short and unsigned-byte pixels, the upright and
   *     enhanced images of int, float and double planes cannot be read, and the M-FISH coding takes short
   *     fluors only. Short planes with values from 0 to 255 are what it works on: larger values are taken,
   *     and the level and its range follow them (four times the values of a real spread gave level 106 of 0
   *     to 604, in place of 32 of 0 to 151), but an upright image stops at 255
   * @param sense {@link #kDarkBackground}, {@link #kBrightBackground} or {@link #kDarkBackgroundNoMFISH}
   * @param layout the karyogram's layout, an even number from 0 to 16; 0 is human, with 24 classes
   * @param mfishTable the M-FISH probe table in its text form (see <a href="#probe-table">The probe
   *     table</a>), or null for the one that the planes call for; read only in M-FISH mode
   * @return the first state of the analysis
   * @throws KaryoLibException if the array is null or closed, if it holds no plane ("The array holds no
   *     plane") or only empty slots ("The array's slots are empty: it holds no plane"), if a plane differs
   *     in size from plane 0, an empty slot among planes included (the text names both sizes, or says
   *     "empty"), if the sense or the layout is none of these, if the table cannot be read, or if in M-FISH
   *     mode more than 17 planes come without a table of one fluor fewer ("Assertion in KaryoLib: MFISHTable
   *     - too many fluors"); <a href="#probe-table">The probe table</a> lists the table's texts
   */
  public static native JKaryoState native_newFromImage(
      JImgCompoundArray planes, int sense, int layout, String mfishTable);

  // The objects. Each query of object n raises KaryoLibException for an n outside 0 to the number of
  // objects - 1.

  /**
   * The number of objects of all types.
   *
   * @return the count, 0 before the first segmentation
   */
  public native int native_getNumSegObjects();

  /**
   * The number of selected objects.
   *
   * @return the count of every type
   */
  public native int native_getNumSelectedObjects();

  /**
   * The object's karyotype class.
   *
   * @param n the index of an object, from 0 to {@link #native_getNumSegObjects()} - 1
   * @return 0 while unclassified, 1 to {@link #native_getNumClasses()} for a class of the layout, -1 to
   *     -{@link #native_getNumMarkerClasses()} for a marker class; a class that the M-FISH coding or {@link
   *     #native_repAddObject} gave can lie beyond the layout
   * @throws KaryoLibException if n is out of range
   */
  public native int native_getNthObjectClass(int n);

  /**
   * The object's place within its class.
   *
   * @param n the index of an object, from 0 to {@link #native_getNumSegObjects()} - 1
   * @return from 1, left to right on the karyogram; 0 while unranked
   * @throws KaryoLibException if n is out of range
   */
  public native int native_getNthObjectRank(int n);

  /**
   * The angle that stands the object upright: the one that the user set, or else the one that puts its
   * long axis upright with the centromere in the upper half.
   *
   * @param n the index of an object, from 0 to {@link #native_getNumSegObjects()} - 1
   * @return in radians, from -pi to pi
   * @throws KaryoLibException if n is out of range
   */
  public native float native_getNthObjectRotation(int n);

  /**
   * The horizontal offset on the karyogram. It is kept but not laid out: the places, boxes, hit tests,
   * drop targets and upright images of the karyogram leave it out, so a host that paints the chromosome
   * shifts it itself.
   *
   * @param n the index of an object, from 0 to {@link #native_getNumSegObjects()} - 1
   * @return in karyogram pixels, positive to the right
   * @throws KaryoLibException if n is out of range
   */
  public native int native_getNthObjectMicroMoveX(int n);

  /**
   * The vertical offset on the karyogram, which is part of the chromosome's place there.
   *
   * @param n the index of an object, from 0 to {@link #native_getNumSegObjects()} - 1
   * @return in karyogram pixels, positive downwards
   * @throws KaryoLibException if n is out of range
   */
  public native int native_getNthObjectMicroMoveY(int n);

  /**
   * A feature of an object of any type, normalised over the chromosomes of the state; the name is one of
   * these, in capitals:
   *
   * <ul>
   *   <li>"AREA", the area in pixels, and "CVHP", the perimeter of the convex hull, each divided by its
   *       median;
   *   <li>"NSSD", the roughness of the banding: the root of the summed squares of the steps between
   *       neighbouring values of the banding profile, over the profile's total;
   *   <li>"DPWDD1" to "DPWDD6", "MPWDD1" to "MPWDD6" and "DDWDD1" to "DDWDD6": the weighted density
   *       distribution of that order, the correlation with a triangle wave of as many half-periods, of the
   *       banding profile, of the shape profile and of the sizes of the banding profile's steps.
   * </ul>
   *
   * <p>The profiles run down the upright counterstain, one value to a line: the banding profile sums the
   * grey values of the line, and the shape profile measures how widely they spread across it. The median is
   * the upper of two middle values. NSSD and the even orders are normalised as (x - mean) / standard
   * deviation of the sample; the odd orders, whose sign tells which way up a chromosome stands, are divided
   * by the median of their magnitudes, and reversed, which reads the profiles from the other end, negates
   * them. With no chromosome nothing is normalised, nor with fewer than two chromosomes what takes a standard
   * deviation.
   *
   * @param n the index of an object, from 0 to {@link #native_getNumSegObjects()} - 1
   * @param name the feature's name, as above
   * @param reversed true to read the profiles from the bottom of the upright object up
   * @return the normalised value
   * @throws KaryoLibException if n is out of range, if the name is null, or if it is another name ("Feature
   *     not known")
   */
  public native double native_getNthObjectFeature(int n, String name, boolean reversed);

  /**
   * The object's type.
   *
   * @param n the index of an object, from 0 to {@link #native_getNumSegObjects()} - 1
   * @return {@link #kChromosome}, {@link #kCluster} or {@link #kOther}
   * @throws KaryoLibException if n is out of range
   */
  public native int native_getNthImageType(int n);

  /**
   * The object's role while an overlap is being cut.
   *
   * @param n the index of an object, from 0 to {@link #native_getNumSegObjects()} - 1
   * @return one of the kModal constants, {@link #kModalNone} outside a cut
   * @throws KaryoLibException if n is out of range
   */
  public native int native_getNthImageModalType(int n);

  /**
   * The identity that the object keeps through every edit, which tells it apart from every other object of
   * the process. Tokens count up across all analyses and start afresh with the process, so a token is no
   * identity to store: a rebuilt analysis gives its objects new ones.
   *
   * @param n the index of an object, from 0 to {@link #native_getNumSegObjects()} - 1
   * @return the token, 0 or more
   * @throws KaryoLibException if n is out of range
   */
  public native int native_getNthObjectTokenInt(int n);

  /**
   * Whether the object is selected.
   *
   * @param n the index of an object, from 0 to {@link #native_getNumSegObjects()} - 1
   * @return true while selected
   * @throws KaryoLibException if n is out of range
   */
  public native boolean native_getNthIsSelected(int n);

  /**
   * Whether the object is mirrored on the karyogram.
   *
   * @param n the index of an object, from 0 to {@link #native_getNumSegObjects()} - 1
   * @return true while mirrored
   * @throws KaryoLibException if n is out of range
   */
  public native boolean native_getNthObjectIsFlipped(int n);

  /**
   * The object's filtered planes, upright, as the karyogram shows them: mirrored if the object is flipped,
   * and without the horizontal offset, which a host adds where it paints them. Each is a rectangular image
   * in the upright frame whose pixels outside the object are 255 in a kBrightBackground analysis and 0
   * otherwise. Any type of object has them.
   *
   * <p>The images come in the order of the planes that the analysis was given. In M-FISH mode too, each is
   * read from its plane as captured, at the object's own metaphase pixels, without the shift that the
   * registration gives that plane for the coding. The object's own pixels are those that {@link
   * #native_getNthUprightBoundary} encloses, its outline included, which a precise {@link
   * #native_getHitKaryObject} also finds. A pixel among them may be 0, as any dark pixel of a plane is, so
   * a host that paints the object takes its pixels from the outline, not from the values.
   *
   * @param n the index of an object, from 0 to {@link #native_getNumSegObjects()} - 1
   * @return a new array of one image for each plane, with values from 0 to 255
   * @throws KaryoLibException if n is out of range
   */
  public native JImgCompoundArray native_getNthUprightCompoundImage(int n);

  /**
   * The object's M-FISH coding, upright as in {@link #native_getNthUprightCompoundImage}: each pixel the
   * probe of {@link #native_getMFISHCursorOverMeta}, 0 outside the object.
   *
   * @param n the index of an object, from 0 to {@link #native_getNumSegObjects()} - 1
   * @return a new rectangular image in the upright frame
   * @throws KaryoLibException if n is out of range, or outside M-FISH mode ("Assertion in KaryoLib:
   *     KaryoSegObject::UprightMFISHImageRect")
   */
  public native JImgRectangularImage native_getNthUprightMFISHImage(int n);

  /**
   * The object's boundary on the metaphase: its outline and the outline of each hole. It is what {@link
   * #native_repAddObject} takes to make the object again.
   *
   * @param n the index of an object, from 0 to {@link #native_getNumSegObjects()} - 1
   * @return a new boundary in metaphase coordinates
   * @throws KaryoLibException if n is out of range
   */
  public native JImgBoundList native_getNthMetaBoundary(int n);

  /**
   * The outline of the upright object, mirrored if the object is flipped.
   *
   * @param n the index of an object, from 0 to {@link #native_getNumSegObjects()} - 1
   * @return a new closed polygon in the upright frame
   * @throws KaryoLibException if n is out of range
   */
  public native JImgPolygon native_getNthUprightBoundary(int n);

  /**
   * The object's box on the metaphase.
   *
   * @param n the index of an object, from 0 to {@link #native_getNumSegObjects()} - 1
   * @return from the first pixel to the last, in metaphase coordinates
   * @throws KaryoLibException if n is out of range
   */
  public native Rectangle native_getNthMetaRectangle(int n);

  /**
   * The object's convex hull on the metaphase.
   *
   * @param n the index of an object, from 0 to {@link #native_getNumSegObjects()} - 1
   * @return a new polygon in metaphase coordinates
   * @throws KaryoLibException if n is out of range
   */
  public native JImgPolygon native_getNthMetaConvHull(int n);

  /**
   * Where a chromosome's upright image stands on the karyogram, with its vertical offset and without its
   * horizontal one.
   *
   * @param n the index of a chromosome, from 0 to {@link #native_getNumSegObjects()} - 1
   * @return from the first pixel to the last, in karyogram coordinates; the size is that of the upright
   *     image less one
   * @throws KaryoLibException if n is out of range, if the object is a cluster or another object, or if the
   *     chromosome's class lies beyond the layout, which gives it no place
   */
  public native Rectangle native_getNthImageKaryLoc(int n);

  /**
   * The object under a point of the metaphase, of any type.
   *
   * @param point a point in metaphase coordinates
   * @return the index of the first object of which the point is a pixel, or -1; a point beside an object,
   *     even by one pixel, hits nothing
   * @throws KaryoLibException if the point is null
   */
  public native int native_getHitMetaObject(Point point);

  /**
   * The chromosome under a point of the karyogram.
   *
   * @param point a point in karyogram coordinates
   * @param precise true to hit only the chromosome's pixels, and nothing beside them; false for anywhere in
   *     the box of {@link #native_getNthImageKaryLoc} but its last column and its last line
   * @return the index of the first chromosome hit, or -1
   * @throws KaryoLibException if the point is null
   */
  public native int native_getHitKaryObject(Point point, boolean precise);

  // The metaphase and the karyogram.

  /**
   * The value of each plane at a point of the metaphase, as captured.
   *
   * @param point a point in metaphase coordinates
   * @return one value for each plane; -1 for a plane that the point lies outside
   * @throws KaryoLibException if the point is null
   */
  public native int[] native_getCursorOverMeta(Point point);

  /**
   * The value of each filtered plane at a point of the karyogram, read from the chromosome shown there.
   *
   * @param point a point in karyogram coordinates
   * @return one value for each plane, from 0 to 255; -1 for each off the chromosomes' pixels
   * @throws KaryoLibException if the point is null
   */
  public native int[] native_getCursorOverKary(Point point);

  /**
   * The M-FISH probe at a point of the metaphase.
   *
   * @param point a point in metaphase coordinates
   * @return the probe from the table, 0 where nothing is coded, 255 where no probe fits; -1 outside the
   *     image or outside M-FISH mode
   * @throws KaryoLibException if the point is null, or, even for a point outside the image, with the text of
   *     a failed fit of the coding (see <a href="#data-refusals">Refusals that come from the data</a>)
   */
  public native int native_getMFISHCursorOverMeta(Point point);

  /**
   * The M-FISH probe at a point of the karyogram.
   *
   * @param point a point in karyogram coordinates
   * @return the probe, as for {@link #native_getMFISHCursorOverMeta}; -1 off the chromosomes' pixels
   * @throws KaryoLibException if the point is null, or outside M-FISH mode on a chromosome ("Assertion in
   *     KaryoLib: KaryoSegObject::UprightMFISHImageRect")
   */
  public native int native_getMFISHCursorOverKary(Point point);

  /**
   * The planes as they were captured.
   *
   * @return a new array of the state's own planes, in metaphase coordinates
   */
  public native JImgCompoundArray native_getMetaphaseImage();

  /**
   * The planes, each through its filter.
   *
   * @return a new array of one image for each plane, in metaphase coordinates
   */
  public native JImgCompoundArray native_getMetaphaseEnhancedCompoundImage();

  /**
   * The M-FISH probe of each pixel of the metaphase.
   *
   * @return a new rectangular image in metaphase coordinates: 0 outside the chromosomes and clusters and
   *     while the method is {@link #kMFISHNone}, 255 where no probe fits
   * @throws KaryoLibException outside M-FISH mode ("Null"), but in a {@link #kBrightBackground} analysis
   *     with "Assertion in KaryoLib: KaryoMetaphase::BackgroundCorrectedMetaphaseImage - background-high
   *     image", as {@link #native_counterstainPlane} has it; or with the text of a failed fit of the coding
   *     (see <a href="#data-refusals">Refusals that come from the data</a>)
   */
  public native JImgRectangularImage native_getMFISHMetaphaseImage();

  /**
   * Where the counterstain lies among the registered planes. Registration shifts each plane onto plane 0,
   * so the corner is the counterstain's shift against plane 0, and 0, 0 when the counterstain is plane 0.
   *
   * @return the counterstain's box, from the first pixel to the last, in the frame of plane 0
   * @throws KaryoLibException in a {@link #kBrightBackground} analysis, whose planes are never freed of
   *     their background nor registered, as only fluorescence is coded ("Assertion in KaryoLib:
   *     KaryoMetaphase::BackgroundCorrectedMetaphaseImage - background-high image")
   */
  public native Rectangle native_counterstainPlane();

  /**
   * The number of karyotype classes of the layout.
   *
   * @return the last class; the classes are 1 to this number
   */
  public native int native_getNumClasses();

  /**
   * The number of marker classes of the layout.
   *
   * @return the count; the marker classes are -1 to minus this number
   */
  public native int native_getNumMarkerClasses();

  /**
   * The label of a class and its place. Classes 1 to 9 are labelled with a space before the digit, as " 1",
   * the later ones with their number, and the last two with their sex chromosomes, as "X" and "Y"; class 0
   * is "UN", and a marker class is "" until it is named.
   *
   * @param karyClass a class from -{@link #native_getNumMarkerClasses()} to {@link #native_getNumClasses()}
   * @return the text and the left end of its baseline, in karyogram coordinates
   * @throws KaryoLibException if the class lies outside the layout
   */
  public native LabelInfo native_getNthClassLabel(int karyClass);

  /**
   * The place of a class's ideogram. Unlike the rectangles of this class, its width and height are counts
   * of karyogram pixels: the ideogram is 12 pixels wide, its height is the class's length in the layout's
   * table at the layout's scale, not that of the chromosomes, and it stands left of the class's
   * chromosomes.
   *
   * @param karyClass a class from -{@link #native_getNumMarkerClasses()} to {@link #native_getNumClasses()}
   * @return the top left corner and the size, in karyogram pixels; of size 0 for class 0 and the marker
   *     classes, which have none
   * @throws KaryoLibException if the class lies outside the layout
   */
  public native IdeogramInfo native_getNthClassIdeogram(int karyClass);

  /**
   * The line on which the chromosomes of a class are aligned.
   *
   * @param karyClass a class from -{@link #native_getNumMarkerClasses()} to {@link #native_getNumClasses()}
   * @return a rectangle of height 0 across the class, in karyogram coordinates
   * @throws KaryoLibException if the class lies outside the layout
   */
  public native Rectangle native_getNthClassCentromereLine(int karyClass);

  /**
   * The size of the karyogram.
   *
   * @return the counts of columns and lines of karyogram pixels
   */
  public native Dimension native_getKarySize();

  /**
   * The box around the selected chromosomes on the karyogram; other selected objects do not count.
   *
   * @return from the first pixel to the last, in karyogram coordinates; at Integer.MAX_VALUE, 1 by 1, when
   *     no chromosome is selected
   */
  public native Rectangle native_karySelectionRect();

  /**
   * Where the selection would land if it were dropped at a point, as {@link #native_repEndDrag} would drop
   * it.
   *
   * @param point a point in karyogram coordinates
   * @return the box to highlight, in karyogram coordinates, over the lines of the class's row from its top
   *     down to its labels' baseline. For a swap it is the target chromosome's columns but its last. For an
   *     insertion before the first chromosome it reaches from half a gap left of the class's ideogram to 2
   *     columns into that chromosome; between two chromosomes it is a bar 6 columns wide in the gap; after
   *     the last it reaches from 2 columns inside the last chromosome to half a gap beyond. In a class that
   *     holds no chromosome it is the class from its ideogram on. All zeros for nowhere, and for a drop of
   *     the one selected chromosome onto itself
   * @throws KaryoLibException if the point is null
   */
  public native Rectangle native_karyDropZoneIndicator(Point point);

  // The settings.

  /**
   * A parameter of the layout.
   *
   * @param param {@link #kShowLabels}, {@link #kShowIdeograms}, {@link #kAlignByMethod} or {@link
   *     #kCentromereOption}
   * @return its value, as each constant says, and for kAlignByMethod as it was set; kCentromereOption reads
   *     0 while the chromosomes are not aligned by centromere
   * @throws KaryoLibException if the parameter is none of these ("Unknown karyotype parameter")
   */
  public native int native_getKaryotypeLayoutParam(int param);

  /**
   * The threshold level.
   *
   * @return the level that was set, or else the automatic one, in grey levels of the counterstain less its
   *     background
   */
  public native int native_getThresholdLevel();

  /**
   * How hard the segmentation pulls touching objects apart: the stained pixels are eroded by a radius of
   * this plus a half before they fall into objects, and grown back afterwards.
   *
   * @return the aggression as it was set; 1 in a new state
   */
  public native int native_getSegmentationAggressionParameter();

  /**
   * The aggression from which {@link #native_repReThreshold} splits every cluster as well.
   *
   * @return 5
   */
  public static native int native_getMaxSegmentationAggression();

  /**
   * The sense that the analysis was made with.
   *
   * @return {@link #kDarkBackground}, {@link #kBrightBackground} or {@link #kDarkBackgroundNoMFISH}
   */
  public native int native_getAnalysisImageSense();

  /**
   * The lowest level worth offering.
   *
   * @return the level below which the darkest half percent of the counterstain's pixels lie
   */
  public native int native_getThresholdSensibleMin();

  /**
   * The highest level worth offering.
   *
   * @return the level above which the brightest half percent of the counterstain's pixels lie
   */
  public native int native_getThresholdSensibleMax();

  /**
   * The filter of a plane.
   *
   * @param plane a plane of the analysis, from 0
   * @return the index of its filter; 0 for none
   * @throws KaryoLibException if the analysis has no such plane
   */
  public native int native_getPlaneFilterIndex(int plane);

  /**
   * The number of enhancement filters, counting filter 0, which does nothing.
   *
   * @return 10
   */
  public static native int native_getNumberOfFilters();

  /**
   * The name of a filter.
   *
   * @param filter a filter, from 0 to {@link #native_getNumberOfFilters()} - 1
   * @return the name to offer
   * @throws KaryoLibException if there is no such filter
   */
  public static native String native_getFilterName(int filter);

  /**
   * The identifier of a filter.
   *
   * @param filter a filter, from 0 to {@link #native_getNumberOfFilters()} - 1
   * @return its identifier
   * @throws KaryoLibException if there is no such filter
   */
  public static native int native_getFilterID(int filter);

  /**
   * The side of a filter's kernel.
   *
   * @param filter a filter, from 0 to {@link #native_getNumberOfFilters()} - 1
   * @return in pixels
   * @throws KaryoLibException if there is no such filter
   */
  public static native int native_getFilterSize(int filter);

  /**
   * How hard a filter is.
   *
   * @param filter a filter, from 0 to {@link #native_getNumberOfFilters()} - 1
   * @return 0 for a soft filter, 1 for a medium one and 2 for a hard one
   * @throws KaryoLibException if there is no such filter
   */
  public static native int native_getFilterHardness(int filter);

  // Edits of the selection. With extend they toggle what they meet and leave the rest alone.

  /**
   * A click on the metaphase: selects the object under the point, of any type, as {@link
   * #native_getHitMetaObject} finds it, alone or, with extend, in addition, where a second click deselects
   * it.
   *
   * @param x the column, in metaphase coordinates
   * @param y the line, in metaphase coordinates
   * @param extend true to toggle the object and keep the rest of the selection
   * @return the state with the new selection; this very object for a click on nothing while nothing is
   *     selected, and for a click without extend on a selected object
   */
  public native JKaryoState native_repSelectByMetaPoint(int x, int y, boolean extend);

  /**
   * A click on the karyogram: selects the chromosome under the point, alone or, with extend, in addition,
   * where a second click deselects it.
   *
   * @param x the column, in karyogram coordinates
   * @param y the line, in karyogram coordinates
   * @param precise true to hit only the chromosome's pixels, false for anywhere in its box but its last
   *     column and line, as {@link #native_getHitKaryObject} hits
   * @param extend true to toggle the chromosome and keep the rest of the selection
   * @return the state with the new selection; this very object for a click on nothing while nothing is
   *     selected, and for a click on the one selected chromosome
   */
  public native JKaryoState native_repSelectByKaryPoint(int x, int y, boolean precise, boolean extend);

  /**
   * Selects the objects, of any type, of which a rectangle covers at least one pixel on the metaphase; a
   * pixel of an object's box that is not the object's selects nothing.
   *
   * @param rectangle the corner and the counts of columns and lines, in metaphase coordinates; one of 0
   *     lines selects nothing, while one of 0 columns selects what it crosses in its column
   * @param extend true to toggle what it meets and keep the rest of the selection
   * @return the state with the new selection
   * @throws KaryoLibException if the rectangle is null
   */
  public native JKaryoState native_repSelectByMetaRect(Rectangle rectangle, boolean extend);

  /**
   * Selects the chromosomes of which a rectangle covers at least one pixel on the karyogram, as a precise
   * {@link #native_getHitKaryObject} finds them; the rest of their boxes selects nothing.
   *
   * @param rectangle the corner and the counts of columns and lines, in karyogram coordinates; one of 0
   *     columns or lines selects nothing
   * @param extend true to toggle what it meets and keep the rest of the selection
   * @return the state with the new selection
   * @throws KaryoLibException if the rectangle is null
   */
  public native JKaryoState native_repSelectByKaryRect(Rectangle rectangle, boolean extend);

  /**
   * Selects every object.
   *
   * @return the state with the new selection
   */
  public native JKaryoState native_repSelectAll();

  /**
   * Selects the chromosomes and nothing else.
   *
   * @return the state with the new selection
   */
  public native JKaryoState native_repSelectAllChromosomes();

  /**
   * Selects exactly what was not selected.
   *
   * @return the state with the new selection
   */
  public native JKaryoState native_repToggleSelection();

  /**
   * Selects nothing.
   *
   * @return the state with the new selection
   */
  public native JKaryoState native_repSelectNone();

  // Edits of the objects' geometry.

  /**
   * Turns the selection further; each angle becomes one that the user set. A mirrored object turns the
   * other way in the metaphase, so that it turns the same way on the karyogram.
   *
   * @param angle the turn in radians
   * @return the turned state
   * @throws KaryoLibException if the angle is not finite
   */
  public native JKaryoState native_repRotateSelected(float angle);

  /**
   * Turns every object that the user has not turned yet by its own angle.
   *
   * @param angles one turn in radians for each object, in index order; 0 leaves the object as it is, and
   *     entries beyond the last object are ignored
   * @return the turned state
   * @throws KaryoLibException if the array is null or holds fewer entries than there are objects, or
   *     ("Assertion failed in KaryoLib") if an entry for an object, even one that the user has turned, makes
   *     an angle that is not finite as a float, as NaN, an infinity or 1e300 do
   */
  public native JKaryoState native_repRotateAll(double[] angles);

  /**
   * Mirrors the selection on the karyogram, or mirrors it back.
   *
   * @return the mirrored state
   */
  public native JKaryoState native_repHorizontalFlip();

  /**
   * Nudges the selection on the karyogram, adding to each object's offset.
   *
   * @param dx the step in karyogram pixels to the right
   * @param dy the step in karyogram pixels downwards
   * @return the nudged state
   * @throws KaryoLibException if an offset would pass 2^24 pixels either way
   */
  public native JKaryoState native_repMicroMoveSelected(int dx, int dy);

  /**
   * Deletes the selection.
   *
   * @return the state without the selected objects
   */
  public native JKaryoState native_repDeleteSelected();

  /**
   * Appends an object, last, with the values given: nothing is ranked afresh, so it keeps its class and rank
   * even where another chromosome holds them, and a chromosome of a class beyond the layout has no place on
   * the karyogram. This is how an analysis is rebuilt (see the class comment).
   *
   * <p>A class other than 0 makes the object a chromosome, whatever its size, before the type is applied:
   * {@link #kChromosome} keeps it one, and {@link #kCluster} or {@link #kOther} make it that type with the
   * class kept. With class 0, an object of more than 50000 pixels cannot be a chromosome: asked to be one, it
   * becomes {@link #kOther}, without an exception. The class is set unlocked, as an automatic
   * classification sets it, so that the next automatic classification may change it; the class comment
   * says how a host locks it again.
   *
   * @param boundary the outline and any holes, in metaphase coordinates, as {@link
   *     #native_getNthMetaBoundary} gives them. Each vertex is taken at the nearest pixel, halves away from
   *     zero, so that (110.5, 100) becomes (111, 100), and must then be a pixel of the image. A hole may lie
   *     anywhere in the image, across or beyond the outline too: it takes from the region what {@link
   *     JImgBoundList} says, and nothing outside the outline. So the hole (105, 105), (110, 105), (110, 110),
   *     (105, 110) takes columns 105 to 109 of lines 106 to 109, its last edge, back to its first vertex,
   *     included. The object's boundary is traced afresh, so a hole that touches the outline or takes nothing
   *     is not among the polygons that {@link #native_getNthMetaBoundary} gives
   * @param type {@link #kChromosome}, {@link #kCluster} or {@link #kOther}
   * @param karyClass the class, kept as given
   * @param rank the rank, kept as given until an edit ranks the class afresh
   * @param angle the rotation in radians, which becomes an angle of the user's
   * @param selected true to select the object
   * @param microX the horizontal offset on the karyogram, in karyogram pixels
   * @param microY the vertical offset on the karyogram, in karyogram pixels
   * @param flipped true to mirror the object
   * @return the state with the object added
   * @throws KaryoLibException if the boundary is null or closed; if the outline has no vertex ("ImageLib
   *     error 18"); if a vertex of the outline ("boundary lies within the image") or of a hole is not finite
   *     or lies outside the image once rounded, where the text names the hole, counted from 1 in the order of
   *     {@link JImgBoundList#GetPolygon}, newest first ("Hole 1 of the boundary leaves the image, columns 0
   *     to 644 and lines 0 to 516"); if the outline has one vertex, or its vertices lie along one line,
   *     column or diagonal, or the holes leave no more of the region than such a line ("ImageLib error 67"),
   *     where an outline along another slope, as from (100, 100) to (120, 130), gives the object of the
   *     pixels on its line; if the holes leave no pixel at all ("Assertion in KaryoLib:
   *     KaryoMetaphase::NewObject"); if the outline is longer than 2^24 (16777216) steps from pixel to pixel,
   *     the way back to its first vertex included ("ImageLib error 18"); if the type is none of the three, if
   *     the angle is not finite, or if an offset passes 2^24 pixels either way; or if the state's level and
   *     aggression segment nothing or too much, or the coding's fit fails (see <a
   *     href="#data-refusals">Refusals that come from the data</a>)
   */
  public native JKaryoState native_repAddObject(JImgBoundList boundary, int type, int karyClass, int rank,
      float angle, boolean selected, int microX, int microY, boolean flipped);

  /**
   * Reshapes each selected object. With nothing selected the operation is not read, and a new state with
   * nothing changed comes back, whatever it is.
   *
   * @param operation {@link #kErode}, {@link #kDilate}, {@link #kFillHoles} or {@link #kAutoSplit}
   * @return the reshaped state
   * @throws KaryoLibException while an object is selected: if the operation is none of these ("Unknown
   *     morphology operation"), if an object would erode into more than 100 pieces that are kept ("ImageLib
   *     error 18"), or, where a new object comes of it, if the state's level and aggression segment
   *     nothing or too much, or the coding's fit fails (see <a href="#data-refusals">Refusals that come
   *     from the data</a>)
   */
  public native JKaryoState native_repMorphologySelected(int operation);

  /**
   * Cuts the objects that a line crosses on the metaphase: among the selection, or without one among every
   * object. An open line removes the pixels under it, a closed one the area that it encloses, and a click
   * (a line of at most 2 pixels) splits the object where it is faintest nearby. Of a chromosome the largest
   * piece stays that chromosome; the other pieces become new objects, typed afresh and selected if the
   * object was. An object that the line would cut into more than 100 pieces stays whole, and so does every
   * object while the state's level and aggression segment nothing or too much, or the coding's fit fails
   * (see <a href="#data-refusals">Refusals that come from the data</a>). A line may leave the image: it cuts
   * as the same line cut short at the edge does. A line of more than 2^18 (262144) vertices, or longer than
   * 2^18 pixels, cuts nothing, and so does one with a vertex that is not finite or lies beyond the range of
   * an int.
   *
   * @param line the line, in metaphase coordinates
   * @return the cut state, ranked afresh
   * @throws KaryoLibException if the line is null or has been closed
   */
  public native JKaryoState native_repCutCluster(JImgPolygon line);

  /**
   * Trims the chromosomes that a line crosses on the karyogram, selected or not, as {@link
   * #native_repCutCluster} cuts them on the metaphase. Of each the largest piece stays that chromosome, with
   * its class and rank; unless the user set its angle, the angle is found afresh for the new shape, which
   * may turn it by half a turn. What the line cuts off becomes a new object, selected if the chromosome was:
   * of type {@link #kOther} when it is small, and an unclassified chromosome when it is larger. What a closed
   * line encloses is removed. A chromosome without a place on the karyogram is passed over, and one that the
   * line would cut into more than 100 pieces stays whole, as every chromosome does while the state's level
   * and aggression segment nothing or too much, or the coding's fit fails (see <a
   * href="#data-refusals">Refusals that come from the data</a>). A line may leave the karyogram. It is
   * turned with each chromosome, so the pixels that it removes can move by one with the places of its ends.
   * A line of more than 2^18 (262144) vertices is refused before any work and trims nothing, and so does one
   * longer than 2^18 pixels or with a vertex that is not finite or lies beyond the range of an int.
   *
   * @param line the line, in karyogram coordinates
   * @return the trimmed state, ranked afresh
   * @throws KaryoLibException if the line is null or has been closed
   */
  public native JKaryoState native_repTrim(JImgPolygon line);

  /**
   * Unites the area of a polygon on the metaphase with each selected object that shares at least one pixel
   * with it; objects that are not selected stay as they are. The polygon is taken as closed, must enclose
   * some pixels and lie wholly within the image. The result is selected and stands last: the object itself
   * when exactly one went into it, else a new object, typed afresh, and the polygon's area alone when it
   * touches no selected object. Selected objects that the polygon does not touch stay selected beside it.
   * Each vertex is taken at the nearest pixel, halves away from zero, so that 300.5 becomes 301 and -0.5
   * becomes -1, which leaves the image.
   *
   * @param polygon a polygon of three or more vertices, in metaphase coordinates
   * @return the joined state
   * @throws KaryoLibException if the polygon is null or has been closed, has more than 2^18 (262144)
   *     vertices, encloses nothing or leaves the image, or if the result lies on one straight line
   *     ("Assertion failed in KaryoLib"); if it has no vertex, a vertex that is not finite or lies beyond the
   *     range of an int, or an outline longer than 2^24 (16777216) steps from pixel to pixel, the way back to
   *     its first vertex included, as a zigzag across the image of 26052 vertices has ("ImageLib null
   *     object"); or, where the result is a new object, if the state's level and aggression segment nothing
   *     or too much, or the coding's fit fails (see <a href="#data-refusals">Refusals that come from the
   *     data</a>)
   */
  public native JKaryoState native_repJoinObjects(JImgPolygon polygon);

  /**
   * Begins to cut the selected overlap apart: the one selected object becomes {@link #kModalChosen} and
   * every other {@link #kModalInactive}. With any other selection nothing changes.
   *
   * @return the state of the cut
   */
  public native JKaryoState native_repStartCutOverlap();

  /**
   * Cuts pieces from the overlap, which may share pixels: both chromosomes of the crossing for a click (a
   * line of at most 2 pixels, as for {@link #native_repCutCluster}), else what the polygon covers and,
   * unless polygonOnly, what lies beyond its open side. With no cut begun, a new state with nothing changed
   * comes back, but for a click while nothing is selected: that cuts the object that it hits, which becomes
   * {@link #kModalCutSource}, with its pieces {@link #kModalCutPiece}, or {@link #kModalCutFailed} where the
   * click finds nothing to cut, while every other object keeps {@link #kModalNone}. A click at a point that
   * is not finite or lies beyond the range of an int cuts nothing, and so does any polygon while no cut has
   * begun.
   *
   * @param polygon a click or a polygon, in metaphase coordinates
   * @param polygonOnly true to take only what the polygon covers
   * @return the state with the pieces, each {@link #kModalCutPiece}
   * @throws KaryoLibException if the polygon is null or has been closed, or has more than 2^18 (262144)
   *     vertices ("Assertion failed in KaryoLib"); with "ImageLib error 18", once a cut has begun, if a
   *     vertex of a line or polygon of two or more vertices is not finite or lies beyond the range of an int,
   *     if its outline is longer than 2^24 (16777216) steps from pixel to pixel, the way back to its first
   *     vertex included, or if, without polygonOnly, the rest of the overlap would fall into more than 100
   *     pieces; with "Bad case in KaryoTransCutOverlap::EulerNumber" for a click on an object in separate
   *     parts whose skeleton branches, one part small, as a cross is whose arm's end of 11 x 13 pixels a hole
   *     cuts off; or if the state's level and aggression segment nothing or too much, or the coding's fit
   *     fails (see <a href="#data-refusals">Refusals that come from the data</a>)
   */
  public native JKaryoState native_repCutOverlap(JImgPolygon polygon, boolean polygonOnly);

  /**
   * Keeps the pieces that were cut from the overlap; what they leave of it becomes objects of type {@link
   * #kOther}. Every role is {@link #kModalNone} again. With no cut begun, a new state with nothing changed
   * comes back.
   *
   * @return the state after the cut, ranked afresh
   * @throws KaryoLibException if what the pieces leave of an overlap would fall into more than 100 parts
   *     ("ImageLib error 18"), or, where they leave part of it, if the state's level and aggression segment
   *     nothing or too much (see <a href="#data-refusals">Refusals that come from the data</a>)
   */
  public native JKaryoState native_repEndCutOverlap();

  /**
   * Discards the pieces that were cut from the overlap. Every role is {@link #kModalNone} again. With no cut
   * begun, a new state with nothing changed comes back.
   *
   * @return the objects as they were before the cut
   */
  public native JKaryoState native_repAbandonCutOverlap();

  // Edits of the classes.

  /**
   * Gives each selected object a type. An object of more than 50000 pixels cannot become a chromosome.
   *
   * @param type {@link #kChromosome}, {@link #kCluster} or {@link #kOther}
   * @return the retyped state, ranked afresh
   * @throws KaryoLibException if the type is none of these
   */
  public native JKaryoState native_repObjectTypeSelected(int type);

  /**
   * Classifies every chromosome by its order of area, apart from those classified by hand. Of two
   * chromosomes of equal area the one with the smaller token comes first, nearer class 1; the class comment
   * says what that means for a rebuilt analysis.
   *
   * @return the classified state, ranked afresh
   */
  public native JKaryoState native_repClassifyBySize();

  /**
   * Gives every chromosome its class from the host; a chromosome classified by hand yields only to class 0.
   *
   * @param classes one entry for each object, in index order; the entries of objects that are not
   *     chromosomes are ignored
   * @return the classified state, ranked afresh
   * @throws KaryoLibException if the array is null or empty, if its length differs from the number of
   *     objects, or if a chromosome's entry lies outside -{@link #native_getNumMarkerClasses()} to {@link
   *     #native_getNumClasses()} ("Class 99 lies outside the layout's classes -6 to 24")
   */
  public native JKaryoState native_repClassifyAll(int[] classes);

  /**
   * Clears the class, the rank and the nudges of every chromosome, also of those classified by hand.
   *
   * @return the unclassified state, ranked afresh
   */
  public native JKaryoState native_repUnClassifyAll();

  /**
   * Classifies every chromosome by the probe that codes most of its pixels, which can be a class beyond the
   * layout, or 0 where that is no probe, and takes back its nudges. A chromosome classified by hand keeps
   * its class unless it falls to 0.
   *
   * @return the classified state, ranked afresh
   * @throws KaryoLibException outside M-FISH mode ("Null")
   */
  public native JKaryoState native_repClassifyByMFISHMajority();

  /**
   * Inserts the selected chromosomes at a rank of a class, or swaps the one selected chromosome with the
   * chromosome at that rank. In a swap each takes the other's class and rank: the partner takes the
   * selected chromosome's class whatever it is, so a partner given a class beyond the layout, such as one
   * that the M-FISH coding gave, leaves the karyogram as the other did. The selected chromosome stays
   * selected, and the classes that it takes are locked as set by hand.
   *
   * @param karyClass the class, from -{@link #native_getNumMarkerClasses()} to {@link
   *     #native_getNumClasses()}; 0 unclassifies
   * @param rank the place within the class, from 1; for an insertion one below 1 means the first place and
   *     one beyond the last chromosome the place after it
   * @param swap true to swap when exactly one object, or none, is selected; with more selected they are
   *     inserted
   * @return the classified state; for a swap onto the selected chromosome itself a new state with nothing
   *     changed
   * @throws KaryoLibException if the class lies outside the layout, in the text "Class 25 lies outside the
   *     layout's classes -6 to 24" (only this class is checked, never the selected chromosome's own), or
   *     for a swap when nothing is selected or no chromosome holds that class and rank ("Null")
   */
  public native JKaryoState native_repManualClassify(int karyClass, int rank, boolean swap);

  /**
   * Drops the selection at a point of the karyogram.
   *
   * <p>In a class, or half a gap beside it, a point at any line of the row on the middle third of a
   * chromosome's columns means that chromosome, from x + w / 3 to x + 2 * w / 3 - 1, rounded down, where x
   * and w are the corner and width of its {@link #native_getNthImageKaryLoc}; any other point means the place
   * before the next chromosome, or after the last. A class that holds no chromosome takes a drop anywhere in
   * its row from half a gap left of its ideogram to half a gap right of the class, such as the middle of its
   * {@link #native_getNthClassCentromereLine}, and inserts at rank 1.
   *
   * <p>A drop on a chromosome swaps a single selected chromosome with it, each taking the other's class and
   * rank; otherwise the selected chromosomes are inserted at that place. Both go through {@link
   * #native_repManualClassify}, and refuse what it refuses. A drop anywhere else, such as in a wider gap
   * between classes, beyond the last class of a row, outside the rows or on a marker class that has no name,
   * does nothing.
   *
   * @param point a point in karyogram coordinates
   * @return the classified state; this very object for a drop where nothing is taken, and a new state with
   *     nothing changed for an insertion while nothing is selected
   * @throws KaryoLibException if the point is null, or for a drop on a chromosome when nothing is selected
   *     ("Null")
   */
  public native JKaryoState native_repEndDrag(Point point);

  /**
   * Moves the selected chromosomes into the first marker class that holds no chromosome, and names it; with
   * nothing selected it only names that class.
   *
   * @param label the name of the marker class
   * @return the marked state, ranked afresh
   * @throws MarkerException if every marker class holds a chromosome ("All available marker boxes have been
   *     used"), or if the layout cannot name its marker classes ("Assertion failed in KaryoLib"); only
   *     layouts 0 and 8 can
   * @throws KaryoLibException if the label is null
   */
  public native JKaryoState native_repMarkerSelection(String label);

  /**
   * Renames a marker class.
   *
   * @param markerClass a marker class, from -1 to -{@link #native_getNumMarkerClasses()}
   * @param label the new name
   * @return the renamed state
   * @throws KaryoLibException if the class is 0 or more ("Can only set marker class labels"), if the label is
   *     null, or if the layout cannot name its marker classes
   */
  public native JKaryoState native_repClassLabel(int markerClass, String label);

  // Edits of the settings.

  /**
   * Sets a parameter of the layout; setting kAlignByMethod also takes back every chromosome's nudges.
   *
   * @param param {@link #kShowLabels}, {@link #kShowIdeograms}, {@link #kAlignByMethod} or {@link
   *     #kCentromereOption}
   * @param value the value, as each constant says; for the flags any value but 0 is 1. For kAlignByMethod
   *     a value outside 0 to 2 is kept, and read back, as given, but lays the karyogram out as 0, by top,
   *     which on layout 0, aligned by centromere until then, moves the chromosomes. The value that the
   *     parameter reads gives a state for which {@link #nativeEquals} is true, except that kAlignByMethod
   *     takes back the nudges all the same, so that the state is equal only when no chromosome was nudged.
   *     A flag given a value other than 0 and 1, such as kShowLabels 5 while it reads 1, gives another state
   *     with the same layout. While the chromosomes are not aligned by centromere, kCentromereOption reads
   *     0: setting 0 then changes nothing, and setting 1 gives another state that still reads 0. Once they
   *     are aligned by centromere it reads the value that it last took
   * @return the state with the new layout
   * @throws KaryoLibException if the parameter is none of these ("Unknown karyotype parameter")
   */
  public native JKaryoState native_repKarotypeLayoutConfigParam(int param, int value);

  /**
   * Sets the threshold level and the aggression, or for a negative level chooses the level and keeps the
   * aggression as it was; resegment finds the objects anew, replacing every object and every change made
   * to them, and switches the M-FISH coding off. Neither value is clamped: each is kept as given.
   *
   * @param level the grey level of the counterstain, less its background, from which a pixel is stained;
   *     one above the brightest pixel stains none and leaves no object, and {@link
   *     #native_getThresholdSensibleMin()} to {@link #native_getThresholdSensibleMax()} is the range to
   *     offer; negative for the automatic level
   * @param resegment true to find the objects anew
   * @param aggression how hard touching objects are pulled apart, from 0: a negative value erodes nothing,
   *     as 0 does, and a large one erodes every object away; from {@link
   *     #native_getMaxSegmentationAggression()} on, every cluster is split too, whatever the level, even when
   *     the level is negative and the aggression itself is not kept
   * @return the state at the new level
   * @throws KaryoLibException with "ImageLib error 18" if, to find the objects anew, the stained pixels,
   *     eroded by the aggression, fall into more than 5000 pieces, as they can at low levels within the
   *     range to offer: with aggression 0, three real 645 x 517 spreads refused the levels 4 to 6, 4 to 5
   *     and 5 to 6. The state stays as it was, so a host can keep it and tell the user. Without resegment,
   *     from the maximum aggression on, where the split of a cluster makes a new object, if the new level
   *     and aggression segment nothing ("KaryoMaybe - invalid"), as from level 128 at aggression 5 on a real
   *     spread, or too much (see <a href="#data-refusals">Refusals that come from the data</a>)
   */
  public native JKaryoState native_repReThreshold(int level, boolean resegment, int aggression);

  /**
   * Sets the enhancement filter of a plane, which the enhanced planes and the objects' images show.
   *
   * @param plane a plane of the analysis, from 0 to 50: a filter goes to no later plane, though {@link
   *     #native_getPlaneFilterIndex} answers for every plane
   * @param filter a filter, from 0 to {@link #native_getNumberOfFilters()} - 1; 0 for none
   * @return the state with the new filter
   * @throws KaryoLibException if there is no such filter, if the plane lies outside 0 to 50 ("planeIndex >=
   *     0 &amp;&amp; planeIndex &lt;= 50"), in an analysis of any number of planes, or if the analysis has no
   *     such plane
   */
  public native JKaryoState native_repFilter(int plane, int filter);

  /**
   * Says which plane is the counterstain and which planes hold the fluors, fluor 0 first. {@link
   * #native_newFromImage} says what they are until then.
   *
   * @param counterstainPlane the plane of the counterstain, from 0 to the number of planes - 1
   * @param fluorPlanes the plane of each fluor of the probe table, in order, each from 0 to the number of
   *     planes - 1. Only as many entries are read as the table has fluors; any beyond them must name planes
   *     too but are not read, and outside M-FISH mode none is read. A fluor may be the counterstain's
   *     plane, which then serves as both
   * @return the state with the new meanings
   * @throws KaryoLibException if the array is null, or if the counterstain or a fluor names no plane of the
   *     analysis, in M-FISH mode and outside it ("Counterstain plane 2 lies outside the 1 plane of the
   *     analysis", "Fluor plane 7 lies outside the 6 planes of the analysis"), or if in M-FISH mode the
   *     array holds fewer entries than the table has fluors ("Assertion failed in KaryoLib")
   */
  public native JKaryoState native_repPlaneMeanings(int counterstainPlane, int[] fluorPlanes);

  /**
   * Replaces the M-FISH probe table with one in its text form, if it has one fluor fewer than the analysis
   * has planes; <a href="#probe-table">The probe table</a> says what becomes of any other. Outside M-FISH
   * mode the table is not read and nothing changes.
   *
   * @param table the probe table in its text form (see <a href="#probe-table">The probe table</a>)
   * @return the state with the new table
   * @throws KaryoLibException if the table is null ("table is NULL in repMFISHProtocolTable!") or cannot be
   *     read (<a href="#probe-table">The probe table</a> lists the texts)
   */
  public native JKaryoState native_repMFISHProtocolTable(String table);

  /**
   * Codes the pixels anew by one of the kMFISH methods. Each fit of kMFISHEMFit and kMFISHEMFit2 writes a
   * trace of its iterations to the standard output of the process, not to the log, ending in a line of
   * dashes without a line feed; an edit that finds that coding already made writes nothing.
   *
   * @param method {@link #kMFISHNone}, {@link #kMFISHBiggestGap}, {@link #kMFISHEMFit}, {@link
   *     #kMFISHEMFit2} or {@link #kMFISHMidpoint}
   * @return the state with the new coding
   * @throws KaryoLibException if the method is none of these ("Assertion in KaryoLib:
   *     KaryoTransMFISHPixels::KaryoTransMFISHPixels"); outside M-FISH mode ("Null"), but in a {@link
   *     #kBrightBackground} analysis with "Assertion in KaryoLib:
   *     KaryoMetaphase::BackgroundCorrectedMetaphaseImage - background-high image"; if a fluor plane is not
   *     a short one ("Assertion failed in KaryoLib"); or, for kMFISHEMFit and kMFISHEMFit2, with the text of
   *     a failed fit (see <a href="#data-refusals">Refusals that come from the data</a>)
   */
  public native JKaryoState native_repMFISHPixels(int method);
}
