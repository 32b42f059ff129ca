// Peers and values, from Java and to it.
#include "JWrap/JKaryoConv.h"

#include <cstdint>
#include <memory>
#include <new>

#include "ImageLib/Img/Model/ImgChecks.h"
#include "ImageLib/Img/Model/ImgRounding.h"
#include "JWrap/JNative.h"

namespace {

constexpr JSourceUnit kUnit{"JWrap/JKaryoConv"};

constexpr JConstructor kCompoundArray{KARYO_ENGINE_PATH "JImgCompoundArray", "(J)V", "clazz != NULL"};
constexpr JConstructor kRectangularImage{KARYO_ENGINE_PATH "JImgRectangularImage", "(J)V",
                                         "jRectImage_clazz != NULL", "jRectImage_constr_method != NULL"};
constexpr JConstructor kPolygon{KARYO_ENGINE_PATH "JImgPolygon", "(J)V", "imgPoly_clazz != NULL",
                                "imgPoly_constrJ_method != NULL"};
constexpr JConstructor kBoundList{KARYO_ENGINE_PATH "JImgBoundList", "(J)V", "imgBound_clazz != NULL",
                                  "imgBound_constrJ_method != NULL"};
constexpr JConstructor kLabelInfo{KARYO_ENGINE_PATH "LabelInfo", "(Ljava/lang/String;II)V",
                                  "Tessaly_LabelInfo_clazz != NULL",
                                  "Tessaly_LabelInfo_constrSII_method != NULL"};
constexpr JConstructor kIdeogramInfo{KARYO_ENGINE_PATH "IdeogramInfo", "(IIII)V",
                                     "Tessaly_IdeogramInfo_clazz != NULL",
                                     "Tessaly_IdeogramInfo_constrIIII_method != NULL"};
constexpr JConstructor kPlane{KARYO_IMAGE_PATH "Plane", "(L" KARYO_ENGINE_PATH "JImgRectangularImage;)V",
                              "plane_clazz != NULL", "plane_constr_method != NULL"};
constexpr JConstructor kDimension{"java/awt/Dimension", "(II)V"};
constexpr JConstructor kPoint{"java/awt/Point", "(II)V"};
constexpr JConstructor kRectangle{"java/awt/Rectangle", "(IIII)V"};

int IntField(JNIEnv* env, jobject object, const char* name) {
  const JLocal clazz(env, env->GetObjectClass(object));
  kUnit.Assert(env, clazz, "clazz");
  const jfieldID field = env->GetFieldID(clazz, name, "I");
  kUnit.Assert(env, field, "fieldID");
  return env->GetIntField(object, field);
}

bool HasRectangularDomain(const ImgObject* object) {
  return object && object->type == IMG_2D_DOMAINOBJ && object->domain && ImgDomainOf(*object).IsRect();
}

}  // namespace

ImgObjectPtr* JKaryoConv::GetImgObjectImagePtr(JNIEnv* env, jobject wrapper) {
  kUnit.Assert(env, wrapper, "obj");
  const jlong peer = ReadPeerField(env, wrapper);
  return env->ExceptionCheck() ? nullptr : &kUnit.Peer<ImgObjectPtr>(env, peer);
}

ImgCompoundArrayPtr* JKaryoConv::GetImgCompoundArrayPtr(JNIEnv* env, jobject wrapper) {
  JPrintln(env, "GetImgCompoundArray");
  return &kUnit.PeerOf<ImgCompoundArrayPtr>(env, wrapper, {"peerPtr", "JImgCompoundArray_clazz != NULL"});
}

ImgPolygonPtr* JKaryoConv::GetImgPolgonPtr(JNIEnv* env, jobject wrapper) {
  return &kUnit.PeerOf<ImgPolygonPtr>(env, wrapper, {"poly != NULL"});
}

ImgBoundListObjectPtr* JKaryoConv::GetImgBoundListObjectPtr(JNIEnv* env, jobject wrapper) {
  return &kUnit.PeerOf<ImgBoundListObjectPtr>(env, wrapper, {"bound != NULL"});
}

jobject JKaryoConv::CreateJImgCompoundArrayFromImgCompoundArrayPtr(JNIEnv* env,
                                                                   const ImgCompoundArrayPtr& array) {
  return kUnit.New(env, kCompoundArray, {{.j = ToPeer(&array)}});
}

jobject JKaryoConv::CreateJImgRectangularImage(JNIEnv* env, const ImgRectangularImagePtr& image) {
  return kUnit.NewOwner(env, kRectangularImage, image);
}

jobject JKaryoConv::CreateJImgPolygon(JNIEnv* env, const ImgPolygonPtr& polygon) {
  const jobject wrapper = kUnit.New(env, kPolygon, {{.j = ToPeer(polygon.Get())}});
  kUnit.Assert(env, wrapper, "imgPoly_obj != NULL");
  return wrapper;
}

jobject JKaryoConv::CreateJImgBoundList(JNIEnv* env, const ImgBoundListObjectPtr& boundary) {
  const jobject wrapper = kUnit.New(env, kBoundList, {{.j = ToPeer(boundary.Get())}});
  kUnit.Assert(env, wrapper, "imgPoly_obj != NULL");
  return wrapper;
}

jobject JKaryoConv::CreateMultiPlane(JNIEnv* env, jclass multiPlaneClass) {
  const jmethodID constructor = env->GetMethodID(multiPlaneClass, "<init>", "()V");
  kUnit.Assert(env, constructor, "multiPlane_constr_method != NULL");
  return env->NewObject(multiPlaneClass, constructor);
}

jobject JKaryoConv::CreatePlane(JNIEnv* env, jobject image) { return kUnit.New(env, kPlane, {{.l = image}}); }

jobject JKaryoConv::CreateMultiPlaneFromImgCompoundArrayPtr(JNIEnv* env, const ImgCompoundArrayPtr& array) {
  JPrintln(env, "CreateMultiPlaneFromImgCompoundArrayPtr");
  const JLocal clazz(env, env->FindClass(KARYO_IMAGE_PATH "MultiPlane"));
  kUnit.Assert(env, clazz, "multiPlane_clazz != NULL");
  JLocal multiPlane(env, CreateMultiPlane(env, clazz));
  kUnit.Assert(env, multiPlane, "multiPlane_obj != NULL");
  const jmethodID addPlane = env->GetMethodID(clazz, "addPlane", "(L" KARYO_IMAGE_PATH "Plane;)V");
  kUnit.Assert(env, addPlane, "multiPlane_addPlane_method != NULL");

  for (int i = 0; i < array.Size(); ++i) {
    const ImgObjectPtr element = array.Elem(i);
    if (!HasRectangularDomain(element.Get())) continue;
    const JLocal image(env, CreateJImgRectangularImage(env, ImgRectangularImagePtr(element)));
    kUnit.Assert(env, image, "jImgRectImage_obj != NULL");
    const JLocal plane(env, CreatePlane(env, image));
    kUnit.Assert(env, plane, "jPlane_obj != NULL");
    env->CallVoidMethod(multiPlane, addPlane, jobject{plane});
    if (env->ExceptionCheck()) return nullptr;
  }
  return multiPlane.Release();
}

jobject JKaryoConv::CreateJavaLabelInfo(JNIEnv* env, const std::string& text, int x, int y) {
  const JLocal string(env, env->NewStringUTF(text.c_str()));
  return kUnit.New(env, kLabelInfo, {{.l = string}, {.i = x}, {.i = y}});
}

jobject JKaryoConv::CreateJavaIdeogramInfo(JNIEnv* env, int x, int y, int width, int height) {
  return kUnit.New(env, kIdeogramInfo, {{.i = x}, {.i = y}, {.i = width}, {.i = height}});
}

jobject JKaryoConv::CreateDimension(JNIEnv* env, int width, int height) {
  return kUnit.New(env, kDimension, {{.i = width}, {.i = height}});
}

void JKaryoConv::GetString(JNIEnv* env, jstring string, std::string& text) {
  const auto release = [=](const char* characters) { env->ReleaseStringUTFChars(string, characters); };
  const std::unique_ptr<const char, decltype(release)> characters(env->GetStringUTFChars(string, nullptr),
                                                                  release);
  if (!characters) throw std::bad_alloc();
  text += characters.get();
}

ImgIVertex2 JKaryoConv::JPointToImgIVertex2(JNIEnv* env, jobject point) {
  kUnit.Assert(env, point, "pt");
  return {.vtY = IntField(env, point, "y"), .vtX = IntField(env, point, "x")};
}

ImgFVertex2 JKaryoConv::JPointToImgFVertex2(JNIEnv* env, jobject point) {
  const auto [y, x] = JPointToImgIVertex2(env, point);
  return {static_cast<float>(y), static_cast<float>(x)};
}

jobject JKaryoConv::ImgIVertex2ToJPoint(JNIEnv* env, ImgIVertex2 vertex) {
  return kUnit.New(env, kPoint, {{.i = vertex.vtX}, {.i = vertex.vtY}});
}

jobject JKaryoConv::ImgBoxToJRectangle(JNIEnv* env, const ImgIBox2& box) {
  const auto span = [](std::int64_t first, int last) { return static_cast<jint>(last - first); };
  return kUnit.New(
      env, kRectangle,
      {{.i = box.xMin}, {.i = box.yMin}, {.i = span(box.xMin, box.xMax)}, {.i = span(box.yMin, box.yMax)}});
}

ImgIBox2 JKaryoConv::JRectangleToImgIBox2(JNIEnv* env, jobject rectangle) {
  kUnit.Assert(env, rectangle, "rect");
  const auto last = [](std::int64_t first, int count) { return Saturate<int>(first + count - 1); };
  const int x = IntField(env, rectangle, "x");
  const int y = IntField(env, rectangle, "y");
  return {x, y, last(x, IntField(env, rectangle, "width")), last(y, IntField(env, rectangle, "height"))};
}
