package example;

import java.awt.color.ColorSpace;
import java.awt.image.BufferedImage;
import java.awt.image.ColorModel;
import java.io.File;
import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.util.List;
import javax.imageio.ImageIO;
import karyo.JImgCompoundArray;
import karyo.JImgObject;
import karyo.JImgRectangularImage;

/** Pictures from and to files, and as the planes that the engine analyses. */
public final class Planes {
  private Planes() {}

  /** The pictures as short pixels with values from 0 to 255, the form that the engine works best on. */
  public static JImgCompoundArray Of(List<BufferedImage> pictures) {
    var planes = new JImgCompoundArray(pictures.size(), JImgObject.k2DDomainObject);
    for (int i = 0; i < pictures.size(); i++) {
      BufferedImage picture = pictures.get(i);
      try (var plane = new JImgRectangularImage(
               picture.getWidth(), picture.getHeight(), JImgRectangularImage.kShort)) {
        plane.SetPixels(GreyLevels(picture));
        planes.SetElem(i, plane);
      }
    }
    return planes;
  }

  static BufferedImage Read(File file) throws IOException {
    try (var stream = new FileInputStream(file)) {
      BufferedImage picture = ImageIO.read(stream);
      if (picture == null) {
        throw new IOException("not a picture");
      }
      return picture;
    } catch (IOException | RuntimeException failure) {
      throw new IOException(
          "Cannot read " + file + ": " + (file.exists() ? failure.getMessage() : "no such file"), failure);
    }
  }

  static void Write(BufferedImage picture, File file) throws IOException {
    try (var stream = new FileOutputStream(file)) {
      ImageIO.write(picture, "png", stream);
    } catch (IOException failure) {
      throw new IOException("Cannot write " + failure.getMessage(), failure);
    }
  }

  /** Grey samples are taken as they were measured, since getRGB would put them through a gamma curve. */
  private static int[] GreyLevels(BufferedImage picture) {
    int width = picture.getWidth();
    int height = picture.getHeight();
    ColorModel model = picture.getColorModel();
    boolean grey = model.getColorSpace().getType() == ColorSpace.TYPE_GRAY;
    int[] pixels = grey ? picture.getRaster().getSamples(0, 0, width, height, 0, (int[]) null)
                        : picture.getRGB(0, 0, width, height, null, 0, width);
    int excessBits = model.getComponentSize(0) - Byte.SIZE;
    for (int i = 0; i < pixels.length; i++) {
      int pixel = pixels[i];
      pixels[i] = grey ? pixel >> excessBits : ((pixel >> 16 & 255) + (pixel >> 8 & 255) + (pixel & 255)) / 3;
    }
    return pixels;
  }
}
