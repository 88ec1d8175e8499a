// Field list of the dictionary file header: kind, name, stored size, stored offset, in file
// order. kernel/dictionary_file.h turns it into the struct, the layout checks and the codec.
// clang-format off
#define PX_DIC_HEADER_FIELDS(X) \
  X(TEXT, banner, 48, 0) \
  X(TEXT, code, 8, 48) \
  X(TEXT, lang_pair, 5, 56) \
  X(TEXT, dic_class, 2, 61) \
  X(TEXT, title, 41, 63) \
  X(U32_PAIR, access, 8, 104) \
  X(U8, props, 1, 112) \
  X(U16, version, 2, 113) \
  X(I16, depth, 2, 115) \
  X(I16, letters, 2, 117) \
  X(I32, index_offset, 4, 119) \
  X(I32, text_offset, 4, 123) \
  X(U32, file_size, 4, 127) \
  X(I32, time, 4, 131) \
  X(I32, articles, 4, 135) \
  X(U16, checksum, 2, 139)
// clang-format on
