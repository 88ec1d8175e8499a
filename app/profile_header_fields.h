// Field list of the profile header: kind, name, stored size, stored offset, in file order.
// app/profile.h turns it into the struct, the layout checks and the codec.
// clang-format off
#define PX_PROFILE_HEADER_FIELDS(X) \
  X(TEXT, signature, 20, 0) \
  X(TEXT, section_name, 30, 20) \
  X(TEXT, section_name2, 30, 50) \
  X(U8, end_mark, 1, 80) \
  X(U8, mode, 1, 81) \
  X(U16, version, 2, 82) \
  X(U32, stamp, 4, 84) \
  X(TEXT, banner, 81, 88) \
  X(U8, banner_end, 1, 169) \
  X(U32, file_length, 4, 170) \
  X(U16, sum, 2, 174)
// clang-format on
