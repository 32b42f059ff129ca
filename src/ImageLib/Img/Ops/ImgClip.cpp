/*
 * Cuts the box down to the domain's bounds, answers the empty and rectangular cases at once, and
 * otherwise collects the clipped runs in a builder, which makes the object.
 */
#include "ImageLib/Img/Ops/ImgClip.h"

#include "ImageLib/Img/Model/ImgDomainBuilder.h"

ImgObject* ImgClipObjToBox2D(const ImgObject* object, ImgIBox2 box, ImgErrorNum* err) {
  return ImgGuarded(err, [&] {
    if (ImgIsEmptyObject(object)) return ImgEmptyObject();
    const ImgIntervalDomain& domain = ImgRequireDomain(object);
    box = box.Intersection(domain.Box());
    if (box.IsEmpty()) return ImgEmptyObject();
    if (domain.IsRect()) return ImgRectangleObject(box, object->values);

    ImgDomainBuilder builder;
    ImgForEachRunInBox(domain, box, [&](ImgRun run) { builder.Add(run.line, run.left, run.right); });
    const ImgIBox2 tight = ImgBoundsOfRuns(builder.Runs());
    // Lines come from the box, not from the runs, so lines without a run stay.
    return builder.ObjectWithin({tight.xMin, box.yMin, tight.xMax, box.yMax}, object->values);
  });
}
