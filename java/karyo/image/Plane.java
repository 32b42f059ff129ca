package karyo.image;

import karyo.JImgRectangularImage;

/** One captured channel. It owns its image. */
public record Plane(JImgRectangularImage image) implements AutoCloseable {
  @Override
  public void close() {
    image.close();
  }
}
