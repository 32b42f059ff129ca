package karyo.image;

import java.util.ArrayList;
import java.util.List;
import java.util.Objects;

/** The channels of one picture, in order. It owns its planes. */
public final class MultiPlane implements AutoCloseable {
  private final List<Plane> fPlanes = new ArrayList<>();

  /** A multi-plane of no planes. */
  public MultiPlane() {}

  /**
   * Appends a plane, which closing the multi-plane closes.
   *
   * @param plane the next channel
   * @throws NullPointerException if the plane is null
   */
  public void addPlane(Plane plane) {
    fPlanes.add(Objects.requireNonNull(plane, "plane"));
  }

  /**
   * Answers the planes in the order in which they were added.
   *
   * @return a list that cannot be changed and does not follow later additions; empty when no plane was added
   */
  public List<Plane> planes() {
    return List.copyOf(fPlanes);
  }

  /** Closes every plane. Closing again does nothing. */
  @Override
  public void close() {
    fPlanes.forEach(Plane::close);
  }
}
