/* The FreeType modules of the browser build (tools/web_deps.sh): the game's fonts are TrueType
   and drawn anti-aliased, so the drivers of other formats and the other renderers stay out. */
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
