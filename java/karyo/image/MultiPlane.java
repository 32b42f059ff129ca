package karyo.image;

import java.util.ArrayList;
import java.util.List;

/** The channels of one picture, in order. It owns its planes. */
public final class MultiPlane implements AutoCloseable {
  private final List<Plane> fPlanes = new ArrayList<>();

  public void addPlane(Plane plane) {
    fPlanes.add(plane);
  }

  public List<Plane> planes() {
    return List.copyOf(fPlanes);
  }

  @Override
  public void close() {
    fPlanes.forEach(Plane::close);
  }
}
