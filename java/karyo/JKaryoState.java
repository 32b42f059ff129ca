package karyo;

import java.awt.Dimension;
import java.awt.Point;
import java.awt.Rectangle;

/**
 * One snapshot of an analysis. It never changes: an edit ({@code native_rep...}) returns another state, and
 * the old one stays good until it is closed, so undo is a matter of keeping it.
 *
 * <p>Close every state, image, polygon and boundary that you are handed. Three edits return the very object
 * that they were called on when they have nothing to do, and say so. A failure raises {@link
 * KaryoLibException}.
 *
 * <p>A rectangle that comes back reaches from its first pixel to its last, so its width and height are one
 * less than its count of columns and lines. In a rectangle that you pass they are the counts.
 */
public final class JKaryoState extends JPeer {
  // Image senses. Three or more planes with kDarkBackground put the analysis into M-FISH mode.
  public static final int kDarkBackground = 0;
  public static final int kBrightBackground = 1;
  public static final int kDarkBackgroundNoMFISH = 2;

  // Object types.
  public static final int kChromosome = 0;
  public static final int kCluster = 1;
  public static final int kOther = 2;

  // Roles while an overlap is being cut.
  public static final int kModalNone = 0;
  public static final int kModalChosen = 1;
  public static final int kModalCutSource = 2;
  public static final int kModalCutPiece = 3;
  public static final int kModalCutFailed = 4;
  public static final int kModalInactive = 5;

  // Layout parameters. The alignment is 0 by top, 1 by centromere or 2 by bottom; the others are 0 or 1.
  public static final int kShowLabels = 0;
  public static final int kShowIdeograms = 1;
  public static final int kAlignByMethod = 2;
  public static final int kCentromereOption = 3;

  // Morphology operations.
  public static final int kErode = 0;
  public static final int kDilate = 1;
  public static final int kFillHoles = 2;
  public static final int kAutoSplit = 3;

  // Methods of coding M-FISH pixels.
  public static final int kMFISHNone = 0;
  public static final int kMFISHBiggestGap = 1;
  public static final int kMFISHEMFit = 2;
  public static final int kMFISHEMFit2 = 3;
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

  /** Whether both hold the very same state, as they do after an edit that changed nothing. */
  public native boolean nativeEquals(JKaryoState other);

  /**
   * A state without objects over the pixels of the planes, which it shares but does not write: it keeps an
   * array of its own, with a background for each plane that its sense gives, so the host's array and planes
   * stay as they were. Planes of different sizes are refused. Layout 0 is human, and the probe table may be
   * null.
   *
   * <p>In M-FISH mode, six planes without a table of five fluors get the built-in probe table, with plane 5,
   * the last, as the counterstain and planes 0 to 4 as its fluors in order. Otherwise plane 0 is the
   * counterstain and planes 1, 2, ... hold the fluors: those of the given table when it has one fluor fewer
   * than there are planes, else those of a table of every code of that many fluors. Outside M-FISH mode
   * plane 0 is the counterstain. {@link #native_repPlaneMeanings} changes the meanings.
   */
  public static native JKaryoState native_newFromImage(
      JImgCompoundArray planes, int sense, int layout, String mfishTable);

  // The objects. An index n means something only in the state that it was read from.

  /** The number of objects of all types. */
  public native int native_getNumSegObjects();

  /** The number of selected objects. */
  public native int native_getNumSelectedObjects();

  /** The karyotype class: 0 while unclassified, negative for a marker class. */
  public native int native_getNthObjectClass(int n);

  /** The place within the class, from 1; 0 while unranked. */
  public native int native_getNthObjectRank(int n);

  /** The angle that stands the object upright, in radians. */
  public native float native_getNthObjectRotation(int n);

  /**
   * The horizontal offset on the karyogram. It is kept but not laid out: the places, boxes, hit tests and
   * drop targets of the karyogram leave it out, so a host that paints the chromosome shifts it itself.
   */
  public native int native_getNthObjectMicroMoveX(int n);

  /** The vertical offset on the karyogram, which is part of the chromosome's place there. */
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
   * deviation. Another name raises "Feature not known".
   */
  public native double native_getNthObjectFeature(int n, String name, boolean reversed);

  /** kChromosome, kCluster or kOther. */
  public native int native_getNthImageType(int n);

  /** The object's role while an overlap is being cut: one of the kModal constants. */
  public native int native_getNthImageModalType(int n);

  /** The identity that the object keeps through every edit. */
  public native int native_getNthObjectTokenInt(int n);

  /** Whether the object is selected. */
  public native boolean native_getNthIsSelected(int n);

  /** Whether the object is mirrored on the karyogram. */
  public native boolean native_getNthObjectIsFlipped(int n);

  /**
   * The object's filtered planes, upright, with values from 0 to 255. Each is a rectangular image whose
   * pixels outside the object are 255 in a kBrightBackground analysis and 0 otherwise.
   */
  public native JImgCompoundArray native_getNthUprightCompoundImage(int n);

  /** The object's M-FISH coding, upright. */
  public native JImgRectangularImage native_getNthUprightMFISHImage(int n);

  /** The object's boundary on the metaphase. */
  public native JImgBoundList native_getNthMetaBoundary(int n);

  /** The outline of the upright object. */
  public native JImgPolygon native_getNthUprightBoundary(int n);

  /** The object's box on the metaphase. */
  public native Rectangle native_getNthMetaRectangle(int n);

  /** The object's convex hull on the metaphase. */
  public native JImgPolygon native_getNthMetaConvHull(int n);

  /** Where a chromosome's upright image stands on the karyogram, without its horizontal offset. */
  public native Rectangle native_getNthImageKaryLoc(int n);

  /** The first object under a point of the metaphase, or -1. */
  public native int native_getHitMetaObject(Point point);

  /** The first chromosome whose shape (if precise) or box holds a point of the karyogram, or -1. */
  public native int native_getHitKaryObject(Point point, boolean precise);

  // The metaphase and the karyogram.

  /** The value of each plane at a point of the metaphase; -1 outside a plane. */
  public native int[] native_getCursorOverMeta(Point point);

  /** The value of each plane at a point of the karyogram; -1 off the chromosomes. */
  public native int[] native_getCursorOverKary(Point point);

  /** The M-FISH probe at a point of the metaphase, or -1. */
  public native int native_getMFISHCursorOverMeta(Point point);

  /** The M-FISH probe at a point of the karyogram, or -1. */
  public native int native_getMFISHCursorOverKary(Point point);

  /** The planes as they were captured. */
  public native JImgCompoundArray native_getMetaphaseImage();

  /** The planes, each through its filter. */
  public native JImgCompoundArray native_getMetaphaseEnhancedCompoundImage();

  /** The probe of each pixel: 0 outside the objects, 255 where none fits. Only in M-FISH mode. */
  public native JImgRectangularImage native_getMFISHMetaphaseImage();

  /** The box of the counterstain among the registered planes. */
  public native Rectangle native_counterstainPlane();

  /** The karyotype classes are 1 to this number. */
  public native int native_getNumClasses();

  /** The marker classes are -1 to minus this number. */
  public native int native_getNumMarkerClasses();

  /**
   * The label of a class and its place. Classes 1 to 9 are labelled with a space before the digit, as " 1",
   * the later ones with their number, and the last two with their sex chromosomes, as "X" and "Y"; class 0
   * is "UN", and a marker class is "" until it is named.
   */
  public native LabelInfo native_getNthClassLabel(int karyClass);

  /** The place of a class's ideogram. */
  public native IdeogramInfo native_getNthClassIdeogram(int karyClass);

  /** The line on which the chromosomes of a class are aligned. */
  public native Rectangle native_getNthClassCentromereLine(int karyClass);

  /** The size of the karyogram. */
  public native Dimension native_getKarySize();

  /** The box around the selected chromosomes; without any it lies at Integer.MAX_VALUE. */
  public native Rectangle native_karySelectionRect();

  /** Where the selection would land if it were dropped at a point; all zeros for nowhere. */
  public native Rectangle native_karyDropZoneIndicator(Point point);

  // The settings.

  /** The value of kShowLabels, kShowIdeograms, kAlignByMethod or kCentromereOption. */
  public native int native_getKaryotypeLayoutParam(int param);

  /** The level that was set, or else the automatic one. */
  public native int native_getThresholdLevel();

  /**
   * How hard the segmentation pulls touching objects apart: the stained pixels are eroded by a radius of
   * this plus a half before they fall into objects, and grown back afterwards. A new state has 1.
   */
  public native int native_getSegmentationAggressionParameter();

  /** 5, the aggression from which {@link #native_repReThreshold} splits every cluster as well. */
  public static native int native_getMaxSegmentationAggression();

  /** kDarkBackground, kBrightBackground or kDarkBackgroundNoMFISH. */
  public native int native_getAnalysisImageSense();

  /** The lowest level worth offering. */
  public native int native_getThresholdSensibleMin();

  /** The highest level worth offering. */
  public native int native_getThresholdSensibleMax();

  /** The filter of a plane; 0 for none. */
  public native int native_getPlaneFilterIndex(int plane);

  /** The number of enhancement filters, counting filter 0, which does nothing. */
  public static native int native_getNumberOfFilters();

  /** The name of a filter. */
  public static native String native_getFilterName(int filter);

  /** The identifier of a filter. */
  public static native int native_getFilterID(int filter);

  /** The side of a filter's kernel. */
  public static native int native_getFilterSize(int filter);

  /** 0 for a soft filter, 1 for a medium one and 2 for a hard one. */
  public static native int native_getFilterHardness(int filter);

  // Edits of the selection. With extend they toggle what they meet and leave the rest alone.

  /** A click on the metaphase. May return this very object. */
  public native JKaryoState native_repSelectByMetaPoint(int x, int y, boolean extend);

  /** A click on the karyogram. May return this very object. */
  public native JKaryoState native_repSelectByKaryPoint(int x, int y, boolean precise, boolean extend);

  /** Selects the objects that a rectangle meets on the metaphase. */
  public native JKaryoState native_repSelectByMetaRect(Rectangle rectangle, boolean extend);

  /** Selects the chromosomes that a rectangle meets on the karyogram. */
  public native JKaryoState native_repSelectByKaryRect(Rectangle rectangle, boolean extend);

  /** Selects every object. */
  public native JKaryoState native_repSelectAll();

  /** Selects the chromosomes and nothing else. */
  public native JKaryoState native_repSelectAllChromosomes();

  /** Selects exactly what was not selected. */
  public native JKaryoState native_repToggleSelection();

  /** Selects nothing. */
  public native JKaryoState native_repSelectNone();

  // Edits of the objects' geometry.

  /** Turns the selection further by an angle in radians. */
  public native JKaryoState native_repRotateSelected(float angle);

  /** Turns each object that the user has not turned yet by its own angle in radians. */
  public native JKaryoState native_repRotateAll(double[] angles);

  /** Mirrors the selection. */
  public native JKaryoState native_repHorizontalFlip();

  /** Nudges the selection on the karyogram. */
  public native JKaryoState native_repMicroMoveSelected(int dx, int dy);

  /** Deletes the selection. */
  public native JKaryoState native_repDeleteSelected();

  /** Appends an object whose boundary lies within the image and encloses more than a line. */
  public native JKaryoState native_repAddObject(JImgBoundList boundary, int type, int karyClass, int rank,
      float angle, boolean selected, int microX, int microY, boolean flipped);

  /** Reshapes the selection by kErode, kDilate, kFillHoles or kAutoSplit. */
  public native JKaryoState native_repMorphologySelected(int operation);

  /**
   * Cuts the selection, or without one every object, along a line on the metaphase. A line of more than 2^18
   * (262144) vertices, or longer than 2^18 pixels, cuts nothing.
   */
  public native JKaryoState native_repCutCluster(JImgPolygon line);

  /**
   * Trims chromosomes along a line on the karyogram. A line of more than 2^18 (262144) vertices, or longer
   * than 2^18 pixels, trims nothing.
   */
  public native JKaryoState native_repTrim(JImgPolygon line);

  /**
   * Unites a polygon on the metaphase with the selected objects that it touches. A polygon of more than 2^18
   * (262144) vertices is refused.
   */
  public native JKaryoState native_repJoinObjects(JImgPolygon polygon);

  /** Begins to cut the selected overlap apart. */
  public native JKaryoState native_repStartCutOverlap();

  /**
   * Cuts pieces from the overlap: both chromosomes for a click, else what the polygon covers and, unless
   * polygonOnly, what lies beyond its open side. A polygon of more than 2^18 (262144) vertices is refused.
   */
  public native JKaryoState native_repCutOverlap(JImgPolygon polygon, boolean polygonOnly);

  /** Keeps the pieces that were cut from the overlap. */
  public native JKaryoState native_repEndCutOverlap();

  /** Discards the pieces that were cut from the overlap. */
  public native JKaryoState native_repAbandonCutOverlap();

  // Edits of the classes.

  /** Makes the selection kChromosome, kCluster or kOther. */
  public native JKaryoState native_repObjectTypeSelected(int type);

  /** Classifies the chromosomes by their order of area, apart from those classified by hand. */
  public native JKaryoState native_repClassifyBySize();

  /**
   * Gives the chromosomes their classes from one entry for each object. A chromosome's entry outside
   * -native_getNumMarkerClasses() to native_getNumClasses() raises KaryoLibException.
   */
  public native JKaryoState native_repClassifyAll(int[] classes);

  /** Clears every class. */
  public native JKaryoState native_repUnClassifyAll();

  /** Classifies each chromosome by the probe that paints most of it. */
  public native JKaryoState native_repClassifyByMFISHMajority();

  /**
   * Inserts the selection at a rank of a class, or swaps it with the chromosome there. A class outside
   * -native_getNumMarkerClasses() to native_getNumClasses() raises KaryoLibException.
   */
  public native JKaryoState native_repManualClassify(int karyClass, int rank, boolean swap);

  /**
   * Drops the selection at a point of the karyogram. May return this very object.
   *
   * <p>In a class, or half a gap beside it, a point on the middle third of a chromosome means that
   * chromosome, and any other point the place before the next chromosome, or after the last. A drop on a
   * chromosome swaps a single selected chromosome with it, each taking the other's class and rank, and
   * raises "Null" when nothing is selected; otherwise the selected chromosomes are inserted at that place.
   * Both go through {@link #native_repManualClassify}. A drop anywhere else, such as in a wider gap between
   * classes, beyond the last class of a row, outside the rows or on a marker class that has no name, does
   * nothing and returns this very object.
   */
  public native JKaryoState native_repEndDrag(Point point);

  /** Moves the selection into a free marker class and names it, or raises MarkerException. */
  public native JKaryoState native_repMarkerSelection(String label);

  /** Renames a marker class. */
  public native JKaryoState native_repClassLabel(int markerClass, String label);

  // Edits of the settings.

  /** Sets a parameter of the layout; setting kAlignByMethod also takes back every nudge. */
  public native JKaryoState native_repKarotypeLayoutConfigParam(int param, int value);

  /**
   * Sets the level and the aggression, or for a negative level chooses the level and keeps the aggression
   * as it was; resegment finds the objects anew. An aggression above 4 also splits every cluster, whatever
   * the level, even where it is not kept.
   */
  public native JKaryoState native_repReThreshold(int level, boolean resegment, int aggression);

  /** Sets the enhancement filter of a plane. */
  public native JKaryoState native_repFilter(int plane, int filter);

  /**
   * Says which plane is the counterstain and which planes hold the fluors, fluor 0 first. {@link
   * #native_newFromImage} says what they are until then.
   */
  public native JKaryoState native_repPlaneMeanings(int counterstainPlane, int[] fluorPlanes);

  /** Replaces the M-FISH probe table with one in its text form. */
  public native JKaryoState native_repMFISHProtocolTable(String table);

  /**
   * Codes the pixels anew by one of the kMFISH methods. Each fit of kMFISHEMFit and kMFISHEMFit2 writes a
   * trace of its iterations to the standard output of the process, not to the log, ending in a line of
   * dashes without a line feed; an edit that finds that coding already made writes nothing.
   */
  public native JKaryoState native_repMFISHPixels(int method);
}
