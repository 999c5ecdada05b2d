# The pictures the windows show, by file stem under art/, and the sizes they are shown at in
# device-independent pixels. The build pre-renders each at pixel ratios 1 and 2, and generates
# from this list the header ui/widgets/artwork.cpp reads its sizes from (picture_sizes.hpp.in).
set(VARNOTEL_FLAG_SIZE 32x20)
set(VARNOTEL_ART_SIZES
  program_icon 32x32
  program_icon_small 16x16
  eu_flag 27x19
  euro_sign 16x21
  euro_sign_dialog 16x21
  copy 16x16
  paste 16x16
  print 16x16
  quit 16x16
  calculator 16x16
  message_information 32x32
  message_warning 32x32
  message_question 32x32
  maker_logo 145x50)
# The window icon's sides, at ratio 1 only (larger icons for menus and launchers are the
# installed SVG's job): program_icon_small up to the limit, program_icon above it.
set(VARNOTEL_WINDOW_ICON_SIDES 16 24 32 48 64)
set(VARNOTEL_SMALL_ICON_LIMIT 16)
