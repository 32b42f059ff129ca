package karyo.image;

import java.util.Objects;
import karyo.JImgRectangularImage;

/**
 * One captured channel. It owns its image.
 *
 * @param image the channel's image, which closing the plane closes
 */
public record Plane(JImgRectangularImage image) implements AutoCloseable {
  /**
   * A plane that takes over an image.
   *
   * @param image the channel's image, which closing the plane closes
   * @throws NullPointerException if the image is null
   */
  public Plane {
    Objects.requireNonNull(image, "image");
  }

  /** Closes the image. Closing again does nothing. */
  @Override
  public void close() {
    image.close();
  }
}
