/* The bytes of the compiled-in resources (pictures, translations) go after
   all other read-only data. The kernel maps a program's file in blocks of
   64 KB around each page that is read; the start reads the small data (string
   literals, tables, the resource trees) in many places but few of the
   resource bytes, so with the bytes apart those reads map no pictures. The
   arrays are the resource compiler's, one section each (-fdata-sections on
   its sources). Added to the linker's own script, not in place of it. */
SECTIONS
{
    .rodata.resources : { *(.rodata._ZL16qt_resource_data) }
}
INSERT AFTER .rodata;
